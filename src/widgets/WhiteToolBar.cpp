/*
 * Sets the palette's Window colour to white and fills the bar's whole rectangle with it before the
 * buttons are drawn.
 */
#include "widgets/WhiteToolBar.h"

#include <QPainter>

WhiteToolBar::WhiteToolBar(QWidget* parent) : QToolBar(parent) {
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

void WhiteToolBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
}
