#pragma once

#include "support/ScriptedDialogs.h"
#include "support/core/ProjectFixture.h"

#include <QStringList>

#include <memory>

class AppSession;
class AppWindows;
class TForm_1KTL;

// The desktop program as main() makes it, for the window tests: the session and the windows
// in a settings folder of the test's own, with the scripted dialogs installed. Whatever the
// test left unsaved is dropped at the end, so no close question is asked.
class AppFixture {
public:
    AppFixture();
    ~AppFixture();
    AppFixture(const AppFixture&) = delete;
    AppFixture& operator=(const AppFixture&) = delete;

    ProjectFixture& Project() { return m_project; }
    const ProjectFixture& Project() const { return m_project; }
    ScriptedDialogsScope& DialogsScope() { return m_dialogs; }
    ScriptedDialogs& Dialogs() { return m_dialogs.Scripted(); }

    // The session and the windows, made as main() makes them (the windows of an earlier call
    // go first); arguments: the command line without the program.
    AppWindows& Make(const QStringList& arguments = {});
    // Makes them and shows the main window; the start-up timer is left to the test.
    TForm_1KTL& Show(const QStringList& arguments = {});
    // Fires the main window's start-up timer now: the start-up document is opened.
    void FireStart();
    // Shows the main window with the automatic update check off (the tests stay offline) and
    // opens the start-up document at once.
    TForm_1KTL& Start(const QStringList& arguments = {});
    // The windows go (the session stays until the fixture goes).
    void Close();

    bool IsMade() const { return m_windows != nullptr; }
    AppSession& Session() { return *m_session; }
    AppWindows& Windows() { return *m_windows; }
    TForm_1KTL& Main();

private:
    ProjectFixture m_project;
    ScriptedDialogsScope m_dialogs;
    std::unique_ptr<AppSession> m_session;
    std::unique_ptr<AppWindows> m_windows;
};
