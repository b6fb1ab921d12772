#pragma once

#include <QDialog>

// The small HTML message box: bold text and line breaks in Verdana 9 point, of the given
// size, with one "OK" button (Escape confirms too).
class HtmlMessageWindow : public QDialog {
    Q_OBJECT

public:
    HtmlMessageWindow(const QString& html, int width, int height, QWidget* parent = nullptr);
};
