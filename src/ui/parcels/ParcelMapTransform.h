#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

// Where the map's world lies on the screen: world points are metres east (x) and north (y),
// screen points pixels right and down from the view's top-left corner. A scale (pixels per
// metre) and the world point at the view's centre say it all; zooming keeps the world point
// under the cursor where it is, panning moves the world with the mouse.
class ParcelMapTransform {
public:
    static constexpr double kMinScale = 1e-5; // the whole country in a few pixels
    static constexpr double kMaxScale = 2000; // half a millimetre a pixel

    void SetViewSize(const QSizeF& size) { m_viewSize = size; }
    QSizeF ViewSize() const { return m_viewSize; }
    double Scale() const { return m_scale; }
    QPointF Centre() const { return m_centre; }

    QPointF ToScreen(const QPointF& world) const;
    QPointF ToWorld(const QPointF& screen) const;
    QRectF ToScreen(const QRectF& world) const;
    // The part of the world the view shows.
    QRectF VisibleWorld() const;
    // The transform a painter takes to draw world coordinates on the screen.
    QTransform WorldToScreen() const;

    // The world rectangle fills the view, less the margin on every side, centred; an empty
    // rectangle (one point, or a line) keeps the scale and is centred only.
    void Fit(const QRectF& world, double marginPixels);
    void CentreOn(const QPointF& world) { m_centre = world; }
    // factor > 1 zooms in; the world point under the screen point stays under it.
    void ZoomAt(const QPointF& screen, double factor);
    // The world moves by the screen distance (as a drag moves it).
    void Pan(const QPointF& screenDelta);

private:
    static double Bounded(double scale);

    QSizeF m_viewSize{1, 1};
    double m_scale = 1;
    QPointF m_centre;
};
