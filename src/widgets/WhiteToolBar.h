#pragma once

#include <QToolBar>

// A tool bar on plain white, whatever the style would paint behind its buttons.
class WhiteToolBar : public QToolBar {
    Q_OBJECT

public:
    explicit WhiteToolBar(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
