#pragma once

#include "ui/parcels/ParcelMapScene.h"
#include "ui/parcels/ParcelMapTransform.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

// The parcel map: every parcel's outline, the divided and neighbouring parcels filled, the
// proposed neighbours outlined (those that only touch at a corner more lightly), the current
// parcel drawn over all. The wheel zooms around the cursor, a drag pans, a click on a parcel
// reports it, the hint names the parcel under the cursor. Parcels are positions in the list
// of shapes given, which are the rows of the parcel grid.
class ParcelMapView : public QWidget {
    Q_OBJECT

public:
    enum class Role : std::uint8_t { None, Divided, Neighbour, ProposedEdge, ProposedCorner };

    explicit ParcelMapView(QWidget* parent = nullptr);

    // Takes the boundaries and shows them all.
    void SetShapes(const std::vector<ParcelShape>& shapes);
    void ClearShapes();
    const ParcelMapScene& Scene() const { return m_scene; }
    // What the map says when it has nothing to draw.
    void SetEmptyText(const QString& text);

    void SetRoles(std::vector<Role> roles);
    Role RoleOf(int parcel) const;
    // The parcel drawn highlighted (-1 for none); brought into the view when it lies outside.
    void SetCurrent(int parcel);
    int Current() const { return m_current; }
    // How the hint names a parcel.
    void SetLabels(std::function<QString(int)> label) { m_label = std::move(label); }

    // The view fits the parcels' boxes; all parcels when none of them has a shape.
    void FitTo(const std::vector<int>& parcels);
    const ParcelMapTransform& Transform() const { return m_transform; }
    // The parcel under a point of the widget; -1 when none.
    int ParcelAt(const QPointF& point) const;
    // A point of the widget inside the parcel (the middle of its box when that lies inside).
    QPointF PointIn(int parcel) const;

Q_SIGNALS:
    void ParcelClicked(int parcel);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PaintParcels(class QPainter& painter) const;
    void PaintLegend(class QPainter& painter) const;

    ParcelMapScene m_scene;
    ParcelMapTransform m_transform;
    std::vector<Role> m_roles;
    std::function<QString(int)> m_label;
    QString m_emptyText;
    int m_current = -1;
    // The box the view was last fitted to; it is fitted again as the widget changes size
    // until the user zooms or pans.
    QRectF m_fitTarget;
    bool m_fitPending = true;
    QPoint m_pressAt;
    QPoint m_lastDrag;
    bool m_pressed = false;
    bool m_dragging = false;
};
