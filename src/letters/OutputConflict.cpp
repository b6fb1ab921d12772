#include "letters/OutputConflict.h"

#include "core/ProjectDocument.h"
#include "letters/LetterRunInputs.h"
#include "services/TemplateLibrary.h"

#include <QDir>
#include <QFileInfo>

#include <utility>
#include <vector>

namespace OutputConflict {

namespace {

// The file a path names, links resolved; empty when there is no such file.
QString SameFileKey(const QString& path) {
    if (path.isEmpty())
        return {};
    return QFileInfo(path).canonicalFilePath();
}

std::vector<std::pair<QString, QString>> InputsOfRun(const ProjectDocument& document,
                                                     const QStringList& templateReferences,
                                                     const LetterRunInputs& inputs) {
    std::vector<std::pair<QString, QString>> named;
    if (document.PlikProjektu != ProjectDocument::NewName())
        named.emplace_back(document.PlikProjektu, QStringLiteral("plik projektu"));
    named.emplace_back(document.PlikGML, QStringLiteral("plik GML projektu"));
    for (const QString& reference : templateReferences)
        named.emplace_back(TemplateLibrary::FileOfReference(inputs.templatesFolder, reference),
                           QStringLiteral("wzór pisma tego generowania"));
    if (!inputs.settings.DolaczajDokum.isEmpty())
        named.emplace_back(
            TemplateLibrary::FileOfReference(inputs.templatesFolder, inputs.settings.DolaczajDokum),
            QStringLiteral("dokument dołączany do pism"));
    return named;
}

} // namespace

QString Check(const QString& output, const ProjectDocument& document,
              const QStringList& templateReferences, const LetterRunInputs& inputs) {
    const QString what = InputAt(output, document, templateReferences, inputs);
    if (what.isEmpty())
        return {};
    return QStringLiteral("Pism nie można zapisać w pliku %1: to %2, który zostałby "
                          "zastąpiony. Wybierz inny plik.")
        .arg(QDir::toNativeSeparators(output), what);
}

QString InputAt(const QString& output, const ProjectDocument& document,
                const QStringList& templateReferences, const LetterRunInputs& inputs) {
    const QString target = SameFileKey(output);
    if (target.isEmpty())
        return {};
    for (const auto& [path, what] : InputsOfRun(document, templateReferences, inputs))
        if (SameFileKey(path) == target)
            return what;
    return {};
}

} // namespace OutputConflict
