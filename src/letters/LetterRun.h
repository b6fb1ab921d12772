#pragma once

#include "letters/LetterAssembly.h"
#include "letters/LetterRunInputs.h"

#include <QByteArray>
#include <QString>

class ProjectDocument;

// The one letter run of the program, for the command line and the generate window alike, so
// that both make the same bytes of the same project.
namespace LetterRun {

// The letters of the project's parcels of one template, in parcel-list order, with the
// project's work parameters, as one RTF document. Progress and warnings go to progress; the
// failures are those of LetterAssembly::GenerateForTemplate.
QByteArray Letters(const ProjectDocument& document, const QString& templateRef,
                   const LetterRunInputs& inputs, const LetterProgress& progress = {});

// The same letters written to the output file as they are made; the caller finishes and
// commits it.
void WriteLetters(const ProjectDocument& document, const QString& templateRef,
                  const LetterRunInputs& inputs, LetterOutputFile& output,
                  const LetterProgress& progress = {});

} // namespace LetterRun
