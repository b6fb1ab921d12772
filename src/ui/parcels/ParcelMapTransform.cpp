/*
 * Maps between world metres and view pixels through the scale and the centre alone, with y flipped
 * because north is up and pixels count down; ToScreen and ToWorld undo each other and
 * WorldToScreen is the same map as a matrix. Fit, ZoomAt and Pan change only those two values, and
 * every new scale passes through Bounded.
 */
#include "ui/parcels/ParcelMapTransform.h"

#include <algorithm>

double ParcelMapTransform::Bounded(double scale) {
    return std::clamp(scale, kMinScale, kMaxScale);
}

QPointF ParcelMapTransform::ToScreen(const QPointF& world) const {
    // E.g. scale 2, centre (100, 100), view 400 by 300: world (110, 90) lands at (220, 170).
    return {(world.x() - m_centre.x()) * m_scale + m_viewSize.width() / 2,
            (m_centre.y() - world.y()) * m_scale + m_viewSize.height() / 2};
}

QPointF ParcelMapTransform::ToWorld(const QPointF& screen) const {
    return {m_centre.x() + (screen.x() - m_viewSize.width() / 2) / m_scale,
            m_centre.y() - (screen.y() - m_viewSize.height() / 2) / m_scale};
}

QRectF ParcelMapTransform::ToScreen(const QRectF& world) const {
    return QRectF(ToScreen(world.topLeft()), ToScreen(world.bottomRight())).normalized();
}

QRectF ParcelMapTransform::VisibleWorld() const {
    return QRectF(ToWorld({0, 0}), ToWorld({m_viewSize.width(), m_viewSize.height()})).normalized();
}

QTransform ParcelMapTransform::WorldToScreen() const {
    // x' = s x + (w/2 - s cx), y' = -s y + (h/2 + s cy)
    return QTransform(m_scale, 0, 0, -m_scale, m_viewSize.width() / 2 - m_scale * m_centre.x(),
                      m_viewSize.height() / 2 + m_scale * m_centre.y());
}

void ParcelMapTransform::Fit(const QRectF& world, double marginPixels) {
    const QRectF rect = world.normalized();
    m_centre = rect.center();
    // At least one pixel, so a margin wider than the view still leaves a positive scale.
    const double width = std::max(m_viewSize.width() - 2 * marginPixels, 1.0);
    const double height = std::max(m_viewSize.height() - 2 * marginPixels, 1.0);
    if (rect.width() <= 0 && rect.height() <= 0)
        return;
    // A zero side yields kMaxScale, so the other side alone decides the scale.
    const double byWidth = rect.width() > 0 ? width / rect.width() : kMaxScale;
    const double byHeight = rect.height() > 0 ? height / rect.height() : kMaxScale;
    m_scale = Bounded(std::min(byWidth, byHeight));
}

void ParcelMapTransform::ZoomAt(const QPointF& screen, double factor) {
    // Rejects zero, negative and NaN factors.
    if (!(factor > 0))
        return;
    const QPointF fixed = ToWorld(screen);
    m_scale = Bounded(m_scale * factor);
    // Put the fixed world point back under the screen point.
    const QPointF moved = ToScreen(fixed);
    Pan(screen - moved);
}

void ParcelMapTransform::Pan(const QPointF& screenDelta) {
    m_centre += QPointF(-screenDelta.x() / m_scale, screenDelta.y() / m_scale);
}
