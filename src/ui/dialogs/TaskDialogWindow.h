#pragma once

#include "services/Dialogs.h"

#include <QDialog>

class QCheckBox;

// The task dialog on a QDialog: the title "Kartolist", the icon, the instruction in larger
// type above the content, the expanded text behind a toggle, the verification check box and
// the common and custom buttons. exec() gives the task dialog's result; Escape and the close
// box answer Cancel (2) whatever buttons the dialog has.
class TaskDialogWindow : public QDialog {
    Q_OBJECT

public:
    explicit TaskDialogWindow(const TaskDialogRequest& request, QWidget* parent = nullptr);

    TaskDialogAnswer Answer() const;
    void reject() override;

private:
    QWidget* MakeButtons(const TaskDialogRequest& request);
    QWidget* MakeExpandedText(const QString& text);

    QCheckBox* m_verification = nullptr;
};
