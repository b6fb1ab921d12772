/*
 * Sets up, in this order, the folders, console dialogs, the log and the session; the folders end
 * up owned by the session.
 */
#include "cli/CliEnvironment.h"

#include "services/Dialogs.h"
#include "services/Unit_DM.h"

#include <QFileInfo>

CliEnvironment::CliEnvironment() {
    AppFolders folders = AppFolders::FixAndCreate();
    DM().SetDialogs(std::make_unique<ConsoleDialogs>());
    DM().StartLog(folders.LogFilePath());
    // folders is moved from here, so only m_session->Folders() may be used after this line.
    m_session = std::make_unique<AppSession>(std::move(folders));
}

CliEnvironment::~CliEnvironment() = default;

bool CliEnvironment::OpenProjectForLetters(const QString& project) {
    m_session->ReadZmianaDanych();
    m_session->ReadGenerate();
    return m_session->File().Read(QFileInfo(project).absoluteFilePath());
}
