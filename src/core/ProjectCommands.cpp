/*
 * Carries out the Plik menu commands on the open project. Every command that replaces the document
 * first calls AskToSaveChanges, whose Yes answer runs Save. Save writes in place only when the
 * current path is an existing file that MayHoldProject accepts, otherwise it falls back to SaveAs,
 * which refuses any path holding something else. ProjectFile does the reading and writing; only
 * New goes straight to the document.
 */
#include "core/ProjectCommands.h"

#include "core/ProjectDocument.h"
#include "core/ProjectFile.h"
#include "services/Guarded.h"
#include "services/KError.h"
#include "services/Unit_DM.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString kKtlOnly =
    QStringLiteral("Ta opcja służy do wczytywania plików <b>KTL</b> programu <b>Kartolist</b>.");
const QString kGmlHint =
    QStringLiteral("<br><br>Aby wybrać plik GML kliknij <b>Dokument</b> » <b>Plik GML</b>.");
} // namespace

ProjectCommands::ProjectCommands(ProjectDocument& document, ProjectFile& file)
    : m_document(document), m_file(file) {}

bool ProjectCommands::AskToSaveChanges() {
    return DM().AskToSaveChanges(m_document.Zmiany(), QFileInfo(m_document.PlikProjektu).fileName(),
                                 [this] { return Save(); });
}

bool ProjectCommands::New(const QString& defPlikGML) {
    if (!AskToSaveChanges())
        return false;
    // On a failure the document is new and empty already; only the GML file was not loaded.
    return ShowingFailure([this, &defPlikGML] { m_document.New(defPlikGML); });
}

bool ProjectCommands::Open() {
    if (!AskToSaveChanges())
        return false;
    const QString path =
        DM().CurrentDialogs().ChooseFile({QStringLiteral("Otwórz"),
                                          QFileInfo(m_document.PlikProjektu).absolutePath(),
                                          {},
                                          FileFilter(),
                                          false,
                                          {}});
    // An empty path means the dialog was cancelled, which reports no success.
    return !path.isEmpty() && OpenChosen(path);
}

bool ProjectCommands::OpenChosen(const QString& path) {
    // The extension is compared in lower case, so x.KTL is read as well.
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == u"ktl")
        return m_file.Read(path);
    // A GML file picked here gets the extra hint that points to the menu command for GML files.
    DM().HtmlMessage(extension == u"gml" ? kKtlOnly + kGmlHint : kKtlOnly, 550, 100);
    return false;
}

bool ProjectCommands::OpenRecent(const QString& path) {
    return AskToSaveChanges() && m_file.Read(path);
}

// A file opened as a project that holds something else (a GML export given on the command
// line, say) is never written over: the user names the project instead.
bool ProjectCommands::Save() {
    // A never-saved document is named Nowy, which fails isFile unless such a file exists, so it
    // goes to Save as.
    if (QFileInfo(m_document.PlikProjektu).isFile() &&
        ProjectFile::MayHoldProject(m_document.PlikProjektu))
        return m_file.Write(m_document.PlikProjektu);
    return SaveAs();
}

bool ProjectCommands::SaveAs() {
    QString path = DM().CurrentDialogs().ChooseFile(
        {QStringLiteral("Zapisz jako"), QFileInfo(m_document.PlikProjektu).absolutePath(),
         m_document.PlikProjektu, FileFilter(), true, QStringLiteral("ktl")});
    if (path.isEmpty())
        return false;
    // Only a missing extension is added: "projekt" becomes "projekt.ktl", while "projekt.txt" is
    // kept as chosen.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".ktl");
    if (!ProjectFile::MayHoldProject(path)) {
        DM().ShowError(QStringLiteral("Plik %1 nie jest plikiem projektu i nie zostanie "
                                      "zastąpiony projektem.")
                           .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    return m_file.Write(path);
}
