/*
 * Paints the drag guide as a child overlay of the text area. The constructor sizes the guide to
 * the area and filters the area's events, so that every resize of the area resizes the guide too.
 * ShowAt stores the x and the label, re-fits the guide, raises it above its siblings and repaints;
 * Clear resets it and hides it.
 */
#include "editor/RulerGuide.h"

#include <QEvent>
#include <QLocale>
#include <QPainter>

RulerGuide::RulerGuide(QWidget& area) : QWidget(&area) {
    setObjectName(QStringLiteral("RulerGuide"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(area.rect());
    area.installEventFilter(this);
    hide();
}

QString RulerGuide::LabelOf(int millimetres) {
    // The Polish locale writes a decimal comma, so 15 mm gives "1,5".
    return QLocale(QLocale::Polish, QLocale::Poland).toString(millimetres / 10.0, 'f', 1);
}

void RulerGuide::ShowAt(int x, int millimetres) {
    m_x = x;
    m_label = LabelOf(millimetres);
    setGeometry(parentWidget()->rect());
    raise();
    show();
    update();
}

void RulerGuide::Clear() {
    m_x = 0;
    m_label.clear();
    hide();
}

bool RulerGuide::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void RulerGuide::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(Qt::gray, 1, Qt::DotLine));
    painter.drawLine(m_x, 0, m_x, height());
    const QFontMetrics metrics(font());
    // The white strip is one font line high and covers the line's top.
    painter.fillRect(0, 0, width(), metrics.height(), Qt::white);
    painter.setPen(Qt::gray);
    // The label ends 4 px left of the line.
    painter.drawText(m_x - metrics.horizontalAdvance(m_label) - 4, metrics.ascent(), m_label);
}
