#pragma once

#include <QString>
#include <QStringList>

// Icons of a task dialog (the numbers are part of the program's interface).
enum class TaskIcon { None = 0, Warning = 1, Question = 2, Error = 3, Information = 4, Shield = 6 };

// Common buttons of a task dialog, combined as flags.
enum TaskButton : unsigned {
    tbOK = 1u << 0,
    tbYes = 1u << 1,
    tbNo = 1u << 2,
    tbCancel = 1u << 3,
    tbRetry = 1u << 4,
    tbClose = 1u << 5,
};
using TaskButtons = unsigned;

// Results of a task dialog; custom buttons answer 100, 101, ...
enum TaskResult : int {
    mrOK = 1,
    mrCancel = 2,
    mrRetry = 4,
    mrYes = 6,
    mrNo = 7,
    mrClose = 8,
    mrCustomFirst = 100,
};

struct TaskDialogRequest {
    QString content;
    TaskIcon icon = TaskIcon::None;
    TaskButtons buttons = tbOK;
    QString instruction;
    QString verificationText;
    QString customButtons; // one caption per line
    QString expandedText;
};

struct TaskDialogAnswer {
    int result = mrCancel;
    bool verificationChecked = false;
};

struct FileDialogRequest {
    QString caption;
    QString folder;
    QString fileName;
    QString filter;
    bool save = false;
    // Added by the save dialog to a name typed without an extension ("rtf"), before it
    // asks whether to replace an existing file.
    QString defaultSuffix;
};

// Everything the program asks the user goes through this interface: the desktop program
// installs windows, tests install a script, the command line answers on its own.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual TaskDialogAnswer TaskDialog(const TaskDialogRequest& request) = 0;
    virtual void HtmlMessage(const QString& html, int width, int height) = 0;
    // An empty result means the user cancelled.
    virtual QString ChooseFile(const FileDialogRequest& request) = 0;
    virtual void Beep() = 0;
};

// Without a user to ask: errors go to stderr, every question is cancelled.
class ConsoleDialogs : public Dialogs {
public:
    TaskDialogAnswer TaskDialog(const TaskDialogRequest& request) override;
    void HtmlMessage(const QString& html, int width, int height) override;
    QString ChooseFile(const FileDialogRequest& request) override;
    void Beep() override {}
};
