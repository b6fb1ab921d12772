#pragma once

#include "core/AppFolders.h"
#include "services/IniFile.h"

#include <memory>

// What a command needs of the program's surroundings: the folders, the log and the settings
// file, set up as the desktop program sets them up at start.
class CliEnvironment {
public:
    // Throws KError when the log cannot be started.
    CliEnvironment();
    const AppFolders& Folders() const { return m_folders; }
    IniFile& Settings() { return *m_settings; }

private:
    AppFolders m_folders;
    std::unique_ptr<IniFile> m_settings;
};
