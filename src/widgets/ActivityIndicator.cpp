/*
 * Draws a ring of twelve dots, animated by an 80 ms timer. Each tick advances m_step and repaints.
 * paintEvent draws nothing unless the timer is running, so Stop also blanks the widget through its
 * update call.
 */
#include "widgets/ActivityIndicator.h"

#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kDots = 12;
}

ActivityIndicator::ActivityIndicator(QWidget* parent) : QWidget(parent), m_timer(new QTimer(this)) {
    m_timer->setObjectName(QStringLiteral("TimerAnimacji"));
    m_timer->setInterval(80);
    connect(m_timer, &QTimer::timeout, this, [this] {
        // Wraps at 12, so one full turn takes 12 × 80 ms = 960 ms.
        m_step = (m_step + 1) % kDots;
        update();
    });
}

void ActivityIndicator::Start() {
    m_timer->start();
    update();
}

void ActivityIndicator::Stop() {
    m_timer->stop();
    update();
}

bool ActivityIndicator::IsAnimating() const {
    return m_timer->isActive();
}

void ActivityIndicator::paintEvent(QPaintEvent*) {
    if (!IsAnimating())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = std::min(width(), height());
    const qreal dot = side / 9.0;
    const qreal radius = side / 2.0 - dot;
    painter.translate(width() / 2.0, height() / 2.0);
    QColor colour = palette().color(QPalette::Highlight);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < kDots; ++i) {
        // The dot of the current step is solid, the ones behind it fade out.
        const int age = (m_step - i + kDots) % kDots;
        colour.setAlphaF(std::max(0.15, 1.0 - age / qreal(kDots - 2)));
        painter.setBrush(colour);
        // Angle 0 is at the top and the angle grows clockwise, since y points down.
        const qreal angle = 2 * M_PI * i / kDots;
        painter.drawEllipse(QPointF(radius * std::sin(angle), -radius * std::cos(angle)), dot / 2,
                            dot / 2);
    }
}
