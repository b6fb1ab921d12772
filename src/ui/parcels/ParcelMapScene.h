#pragma once

#include "gml/ParcelShape.h"

#include <QPainterPath>
#include <QRectF>

#include <vector>

// What the parcel map draws, built once per file: each parcel's outline as a path and its
// bounding box, in metres from an origin near the parcels (so the numbers stay small for the
// painter), and a grid of cells over them that lists the parcels each cell meets. Finding the
// parcels in a rectangle or under a point then looks at a few cells, not at every parcel.
class ParcelMapScene {
public:
    void Build(const std::vector<ParcelShape>& shapes);
    void Clear() { Build({}); }

    int Count() const { return int(m_paths.size()); }
    bool Empty() const { return m_bounds.isNull(); }
    bool HasShape(int parcel) const;
    // Every parcel's box together; empty without any shape.
    QRectF Bounds() const { return m_bounds; }
    const QPainterPath& Path(int parcel) const { return m_paths[std::size_t(parcel)]; }
    const QRectF& BoundsOf(int parcel) const { return m_boxes[std::size_t(parcel)]; }
    // The boxes of the parcels together; empty when none of them has a shape.
    QRectF BoundsOf(const std::vector<int>& parcels) const;
    // A scene point of the file's coordinates, and back.
    QPointF ToScene(const MapPoint& point) const;
    MapPoint ToMap(const QPointF& scene) const;

    // The parcels whose boxes meet the rectangle, each once, ascending.
    std::vector<int> In(const QRectF& rect) const;
    // The parcel whose outline holds the point (the last in list order where several do);
    // -1 when none does.
    int At(const QPointF& point) const;

private:
    struct CellRange {
        int left, top, right, bottom;
    };
    CellRange CellsOf(const QRectF& rect) const;

    QPointF m_origin;
    std::vector<QPainterPath> m_paths;
    std::vector<QRectF> m_boxes;
    QRectF m_bounds;
    int m_columns = 0;
    int m_rows = 0;
    double m_cellWidth = 1;
    double m_cellHeight = 1;
    std::vector<std::vector<int>> m_cells;
};
