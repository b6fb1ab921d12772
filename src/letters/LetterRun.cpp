#include "letters/LetterRun.h"

#include "core/ProjectDocument.h"

namespace LetterRun {

QByteArray Letters(const ProjectDocument& document, const QString& templateRef,
                   const LetterRunInputs& inputs, const LetterProgress& progress) {
    LetterAssembly assembly(inputs.templatesFolder, inputs.settings, inputs.loadAddressees);
    if (inputs.today.isValid())
        assembly.SetToday(inputs.today);
    TDzialki parcels;
    document.Parcels().ParcelsOfTemplate(templateRef, parcels);
    const WorkParameters work{document.IdRoboty, document.Data, document.Godz};
    return assembly.GenerateForTemplate(templateRef, parcels, work, progress);
}

} // namespace LetterRun
