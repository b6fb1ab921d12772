#pragma once

#include "services/Dialogs.h"

// The desktop program's dialogs: the task dialog and the HTML message box as windows over
// the active window, Qt's file dialogs, the system beep.
class QtDialogs : public Dialogs {
public:
    TaskDialogAnswer TaskDialog(const TaskDialogRequest& request) override;
    void HtmlMessage(const QString& html, int width, int height) override;
    QString ChooseFile(const FileDialogRequest& request) override;
    void Beep() override;

    // "Pliki KTL|*.ktl|Wszystkie pliki|*.*" as Qt writes it: "Pliki KTL (*.ktl);;...".
    static QString QtFilter(const QString& pipeFilter);
    // The extension a file type of a Qt filter names ("Arkusz CSV (*.csv)": "csv"); empty for
    // a type of any extension ("*.*") or of none.
    static QString SuffixOfFilter(const QString& qtFilterItem);
};
