#include "cli/CliEnvironment.h"

#include "services/Dialogs.h"
#include "services/Unit_DM.h"

CliEnvironment::CliEnvironment() : m_folders(AppFolders::FixAndCreate()) {
    DM().SetDialogs(std::make_unique<ConsoleDialogs>());
    DM().StartLog(m_folders.LogFilePath());
    m_settings = std::make_unique<IniFile>(m_folders.SettingsFilePath());
}
