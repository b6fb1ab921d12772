/*
 * The shared entry point for a letter run. It builds a LetterAssembly from the inputs, selects the
 * project's parcels of the given template and takes its work identifier, date and time. It then
 * delegates either to GenerateForTemplate for bytes or to WriteForTemplate for a streamed file.
 * Both paths prepare their arguments the same way.
 */
#include "letters/LetterRun.h"

#include "core/ProjectDocument.h"

namespace LetterRun {

namespace {

LetterAssembly AssemblyOf(const LetterRunInputs& inputs) {
    LetterAssembly assembly(inputs.templatesFolder, inputs.settings, inputs.loadAddressees);
    // An invalid date is not passed on, so the assembly falls back to the current date at fill
    // time.
    if (inputs.today.isValid())
        assembly.SetToday(inputs.today);
    return assembly;
}

TDzialki ParcelsOf(const ProjectDocument& document, const QString& templateRef) {
    TDzialki parcels;
    // The parcels come back through an out-parameter, filled into the empty list.
    document.Parcels().ParcelsOfTemplate(templateRef, parcels);
    return parcels;
}

WorkParameters WorkOf(const ProjectDocument& document) {
    return {document.IdRoboty, document.Data, document.Godz};
}

} // namespace

QByteArray Letters(const ProjectDocument& document, const QString& templateRef,
                   const LetterRunInputs& inputs, const LetterProgress& progress) {
    return AssemblyOf(inputs).GenerateForTemplate(templateRef, ParcelsOf(document, templateRef),
                                                  WorkOf(document), progress);
}

void WriteLetters(const ProjectDocument& document, const QString& templateRef,
                  const LetterRunInputs& inputs, LetterOutputFile& output,
                  const LetterProgress& progress) {
    AssemblyOf(inputs).WriteForTemplate(templateRef, ParcelsOf(document, templateRef),
                                        WorkOf(document), output, progress);
}

} // namespace LetterRun
