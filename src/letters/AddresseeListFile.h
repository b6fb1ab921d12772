#pragma once

#include <QString>
#include <QStringList>

class AddresseeList;
class ProjectDocument;
struct LetterRunInputs;

// Saving the addressee list: the file's extension chooses the form, ".csv" the spreadsheet
// file and ".rtf" the posting book (either in any letter case).
namespace AddresseeListFile {

enum class Form { None, Csv, Rtf };

// The form the path's extension names; None for any other extension or none.
Form FormOfPath(const QString& path);

// Why the list cannot go to a file of that name, as a Polish sentence; empty when its
// extension names a form.
QString UnknownFormReason(const QString& path);

// Why the list may not be written to path, as a Polish sentence: an extension that names no
// form, or a file that the letter runs of the templates read (the project, its GML file, a
// template, the attached document). Empty when it may.
QString Refusal(const QString& path, const ProjectDocument& document,
                const QStringList& templateReferences, const LetterRunInputs& inputs);

// Writes the list atomically in the form of the path's extension; throws KError (naming the
// file) for another extension or a failed write, and the old file stays.
void Write(const QString& path, const AddresseeList& list);

// The file name proposed for the list of a template's letters, without an extension: the
// letters' own proposal followed by "_adresaci", so that it never names the letters' file.
QString ProposedFileName(const QString& templateReference, const QString& idRoboty);

} // namespace AddresseeListFile
