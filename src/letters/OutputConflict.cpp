/*
 * Guards a letter run against writing over a file it reads: the saved project, its GML file, each
 * template of the run and the attached document. Every path, inputs and outputs alike, is reduced
 * to its canonical path, so links and other names of one file compare equal. A path naming no
 * existing file gives an empty key and never conflicts. CheckAll resolves the inputs once for many
 * outputs, while InputAt answers for one output.
 */
#include "letters/OutputConflict.h"

#include "core/ProjectDocument.h"
#include "letters/LetterRunInputs.h"
#include "services/TemplateLibrary.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <utility>
#include <vector>

namespace OutputConflict {

namespace {

// The file a path names, links resolved; empty when there is no such file.
QString SameFileKey(const QString& path) {
    // canonicalFilePath is empty for a file that does not exist, so a missing file also yields an
    // empty key.
    if (path.isEmpty())
        return {};
    return QFileInfo(path).canonicalFilePath();
}

std::vector<std::pair<QString, QString>> InputsOfRun(const ProjectDocument& document,
                                                     const QStringList& templateReferences,
                                                     const LetterRunInputs& inputs) {
    std::vector<std::pair<QString, QString>> named;
    // A project still under its new-document name has no file on disk to protect.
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
    return CheckAll({output}, document, templateReferences, inputs);
}

QString CheckAll(const QStringList& outputs, const ProjectDocument& document,
                 const QStringList& templateReferences, const LetterRunInputs& inputs) {
    // What each file the run reads is, by the file's resolved path; the first name wins.
    QHash<QString, QString> inputFiles;
    // Inputs are resolved only when an output exists, and at most once however many outputs
    // follow.
    bool resolved = false;
    for (const QString& output : outputs) {
        const QString target = SameFileKey(output);
        // An output that does not exist yet cannot be any input.
        if (target.isEmpty())
            continue;
        if (!resolved) {
            for (const auto& [path, what] : InputsOfRun(document, templateReferences, inputs))
                if (const QString key = SameFileKey(path); !key.isEmpty())
                    inputFiles.insert(key, inputFiles.value(key, what));
            resolved = true;
        }
        // The message names the first output in list order that is an input.
        if (const auto input = inputFiles.constFind(target); input != inputFiles.cend())
            return QStringLiteral("Pism nie można zapisać w pliku %1: to %2, który zostałby "
                                  "zastąpiony. Wybierz inny plik.")
                .arg(QDir::toNativeSeparators(output), input.value());
    }
    return {};
}

QString InputAt(const QString& output, const ProjectDocument& document,
                const QStringList& templateReferences, const LetterRunInputs& inputs) {
    // This mirrors CheckAll for one output, but returns the first matching input in InputsOfRun
    // order.
    const QString target = SameFileKey(output);
    if (target.isEmpty())
        return {};
    for (const auto& [path, what] : InputsOfRun(document, templateReferences, inputs))
        if (SameFileKey(path) == target)
            return what;
    return {};
}

} // namespace OutputConflict
