#pragma once

#include "core/AppSession.h"

#include <memory>

// What a command needs of the program's surroundings: the folders, the log and the session
// (the settings file, the GML reader and the project wired to it), set up as the desktop
// program sets them up at start.
class CliEnvironment {
public:
    // Throws KError when the log cannot be started.
    CliEnvironment();
    ~CliEnvironment();
    const AppFolders& Folders() const { return m_session->Folders(); }
    IniFile& Settings() { return m_session->Settings(); }
    AppSession& Session() { return *m_session; }
    // Reads the owner-data replacement and the generation options, as letters get them, and
    // then the project file; false (said on stderr by the project file) when it cannot be read.
    bool OpenProjectForLetters(const QString& project);

private:
    std::unique_ptr<AppSession> m_session;
};
