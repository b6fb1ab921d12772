#pragma once

#include "services/Dialogs.h"

#include <QTemporaryDir>

#include <deque>
#include <memory>
#include <vector>

// Dialogs for tests: records every dialog and answers from a queue. A dialog that comes
// when no answer is queued fails the running test, so no question goes unnoticed.
class ScriptedDialogs : public Dialogs {
public:
    struct Shown {
        TaskDialogRequest request;
        QString html; // for HTML messages
        bool isHtml = false;
    };

    void QueueAnswer(int result, bool verificationChecked = false);
    void QueueFile(const QString& path);
    // Error dialogs (icon 3, OK only) need no queued answer when this is set.
    void AcceptErrors(bool accept) { m_acceptErrors = accept; }

    TaskDialogAnswer TaskDialog(const TaskDialogRequest& request) override;
    void HtmlMessage(const QString& html, int width, int height) override;
    QString ChooseFile(const FileDialogRequest& request) override;
    void Beep() override { ++beeps; }

    std::vector<Shown> shown;
    std::vector<FileDialogRequest> fileRequests;
    int beeps = 0;

private:
    std::deque<TaskDialogAnswer> m_answers;
    std::deque<QString> m_files;
    bool m_acceptErrors = false;
};

// Installs scripted dialogs and a fresh log in a temporary folder for one test, and puts the
// previous dialogs back (and stops logging) afterwards.
class ScriptedDialogsScope {
public:
    ScriptedDialogsScope();
    ~ScriptedDialogsScope();
    ScriptedDialogs& Scripted() { return *m_dialogs; }
    // The log written so far, as text.
    QString LogText() const;

private:
    QTemporaryDir m_logFolder;
    ScriptedDialogs* m_dialogs;
    std::unique_ptr<Dialogs> m_previous;
};
