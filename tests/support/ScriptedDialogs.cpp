/*
 * Implements the test dialogs. Each call records what was shown and takes its answer from the
 * front of a queue, failing the running test when that queue is empty. The scope installs these
 * dialogs and a log in its temporary folder, and restores the previous dialogs on destruction.
 */
#include "support/ScriptedDialogs.h"

#include "services/Unit_DM.h"

#include <QFile>

#include <gtest/gtest.h>

void ScriptedDialogs::QueueAnswer(int result, bool verificationChecked) {
    m_answers.push_back({result, verificationChecked});
}

void ScriptedDialogs::QueueFile(const QString& path) {
    m_files.push_back(path);
}

TaskDialogAnswer ScriptedDialogs::TaskDialog(const TaskDialogRequest& request) {
    shown.push_back({request, {}, false});
    // With the queue empty, a plain error dialog returns mrOK, silently when errors are accepted;
    // any other dialog fails the test and returns mrCancel.
    const bool plainError = request.icon == TaskIcon::Error && request.buttons == tbOK;
    if (m_answers.empty()) {
        if (!(plainError && m_acceptErrors))
            ADD_FAILURE() << "unexpected dialog: " << request.instruction.toStdString() << " / "
                          << request.content.toStdString();
        return {plainError ? mrOK : mrCancel, false};
    }
    const TaskDialogAnswer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

void ScriptedDialogs::HtmlMessage(const QString& html, int, int) {
    shown.push_back({{}, html, true});
}

QString ScriptedDialogs::ChooseFile(const FileDialogRequest& request) {
    fileRequests.push_back(request);
    if (m_files.empty()) {
        ADD_FAILURE() << "unexpected file dialog: " << request.caption.toStdString();
        return {};
    }
    const QString path = m_files.front();
    m_files.pop_front();
    return path;
}

ScriptedDialogsScope::ScriptedDialogsScope() {
    auto dialogs = std::make_unique<ScriptedDialogs>();
    // The scope keeps only a raw pointer; ownership passes through DM().SetDialogs, and what that
    // hands back is restored by the destructor.
    m_dialogs = dialogs.get();
    m_previous = DM().SetDialogs(std::move(dialogs));
    DM().StartLog(m_logFolder.filePath(QStringLiteral("Kartolist.log")));
}

ScriptedDialogsScope::~ScriptedDialogsScope() {
    DM().SetDialogs(std::move(m_previous));
    DM().StartLog({});
}

QString ScriptedDialogsScope::LogText() const {
    QFile file(DM().Log().Path());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}
