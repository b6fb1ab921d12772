/*
 * Routes the program's questions and messages through one replaceable Dialogs object, which is a
 * console one until another is set. The same single module that DM() returns also keeps the log
 * and the check-box state of the last task dialog.
 */
#include "services/Unit_DM.h"

TDM::TDM() : m_dialogs(std::make_unique<ConsoleDialogs>()) {}

std::unique_ptr<Dialogs> TDM::SetDialogs(std::unique_ptr<Dialogs> dialogs) {
    // A null argument falls back to console dialogs, so m_dialogs is never null.
    if (!dialogs)
        dialogs = std::make_unique<ConsoleDialogs>();
    std::swap(m_dialogs, dialogs);
    return dialogs;
}

void TDM::StartLog(const QString& path) {
    m_log = LogFile(path);
    m_log.Reset();
}

int TDM::TaskDialog(const QString& content, TaskIcon icon, TaskButtons buttons,
                    const QString& instruction, const QString& verificationText,
                    const QString& customButtons, const QString& expandedText) {
    if (icon == TaskIcon::Error)
        m_dialogs->Beep();
    const TaskDialogAnswer answer = m_dialogs->TaskDialog(
        {content, icon, buttons, instruction, verificationText, customButtons, expandedText});
    // Kept for VerificationChecked, which reflects the latest task dialog only.
    m_verificationChecked = answer.verificationChecked;
    return answer.result;
}

void TDM::HtmlMessage(const QString& html, int width, int height) {
    m_dialogs->HtmlMessage(html, width, height);
}

void TDM::ShowError(const QString& message) {
    TaskDialog(message, TaskIcon::Error, tbOK, QStringLiteral("Błąd"));
}

void TDM::Report(const QString& code, const QString& message, const QString& detail,
                 bool showDialog) {
    m_log.Append(code, message, detail);
    if (showDialog)
        TaskDialog(message, TaskIcon::Error, tbOK, QStringLiteral("Błąd: ") + code);
}

TDM& DM() {
    // Built on the first call and shared by every later one.
    static TDM instance;
    return instance;
}
