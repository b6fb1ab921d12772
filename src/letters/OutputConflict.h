#pragma once

#include <QString>
#include <QStringList>

class ProjectDocument;
struct LetterRunInputs;

// A letter run must never write its letters over a file it reads: the project, its GML file,
// a template of the run or the attached document.
namespace OutputConflict {

// Why the letters may not be written to output ("to plik projektu, …"), as a whole Polish
// sentence naming the file; empty when output is none of the run's inputs. Paths are compared
// after links are resolved, so another name for the same file is caught too.
QString Check(const QString& output, const ProjectDocument& document,
              const QStringList& templateReferences, const LetterRunInputs& inputs);
// The same for the outputs of many templates, the run's inputs resolved once (not once per
// output): Check() of the first output that is an input; empty when none is.
QString CheckAll(const QStringList& outputs, const ProjectDocument& document,
                 const QStringList& templateReferences, const LetterRunInputs& inputs);

// Which of the run's inputs output is ("plik projektu", "plik GML projektu" ...), for a
// sentence of the caller's own; empty when it is none of them.
QString InputAt(const QString& output, const ProjectDocument& document,
                const QStringList& templateReferences, const LetterRunInputs& inputs);

} // namespace OutputConflict
