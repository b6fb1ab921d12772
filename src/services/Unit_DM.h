#pragma once

#include "services/Dialogs.h"
#include "services/LogFile.h"

#include <memory>
#include <type_traits>

// The shared data module: questions and messages, and the error report with its log.
class TDM {
public:
    TDM();

    // Dialogs answer every question from now on (the previous ones are returned).
    std::unique_ptr<Dialogs> SetDialogs(std::unique_ptr<Dialogs> dialogs);
    Dialogs& CurrentDialogs() { return *m_dialogs; }

    // Starts a new log at the path (emptied now); an empty path logs nothing.
    void StartLog(const QString& path);
    const LogFile& Log() const { return m_log; }

    int TaskDialog(const QString& content, TaskIcon icon, TaskButtons buttons,
                   const QString& instruction = {}, const QString& verificationText = {},
                   const QString& customButtons = {}, const QString& expandedText = {});
    void HtmlMessage(const QString& html, int width, int height);
    bool VerificationChecked() const { return m_verificationChecked; }

    // The error dialog of a command that failed without a location code: the error's message
    // under the instruction "Błąd".
    void ShowError(const QString& message);

    // The log entry first, then (when asked) the error dialog "Błąd: " + code.
    void Report(const QString& code, const QString& message, const QString& detail = {},
                bool showDialog = false);

    // The unsaved-changes question: true when the caller may go on. Yes runs save first; a save
    // that says it did not save (false: it failed, or its file dialog was cancelled) stops the
    // caller as Cancel does, so that nothing unsaved is dropped.
    template <typename SaveFn>
    bool AskToSaveChanges(bool changed, const QString& documentName, SaveFn&& save,
                          const QString& question = QStringLiteral("Czy zapisać zmiany?")) {
        if (!changed)
            return true;
        const int answer =
            TaskDialog(question, TaskIcon::Question, tbYes | tbNo | tbCancel, documentName);
        if (answer == mrYes) {
            if constexpr (std::is_same_v<std::invoke_result_t<SaveFn>, bool>)
                return save();
            else
                save();
        }
        return answer != mrCancel;
    }

private:
    std::unique_ptr<Dialogs> m_dialogs;
    LogFile m_log;
    bool m_verificationChecked = false;
};

// The one data module of the process.
TDM& DM();
