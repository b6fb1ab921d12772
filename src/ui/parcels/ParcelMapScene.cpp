/*
 * Turns the parcel shapes into painter paths shifted by one origin, keeps each path's bounding box
 * and their union, then lays a grid over that union and files every parcel index in each cell its
 * box covers. In reads only the cells under a rectangle and checks the boxes found there; At
 * narrows to the boxes under a point through In and then tests the outlines. Build resets all of
 * this, so every query reflects the last Build, and indices always match the order of the shapes
 * given.
 */
#include "ui/parcels/ParcelMapScene.h"

#include <algorithm>
#include <cmath>

namespace {

// Caps the grid at 512 by 512 cells, however many parcels there are.
constexpr int kMaxCellsPerSide = 512;

// Whether the rectangles share a point, their edges included.
bool Meet(const QRectF& a, const QRectF& b) {
    // Inclusive on every edge, so boxes that only touch count as meeting and a zero-size rectangle
    // still meets the box it lies in.
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() &&
           b.top() <= a.bottom();
}

} // namespace

void ParcelMapScene::Build(const std::vector<ParcelShape>& shapes) {
    m_paths.assign(shapes.size(), {});
    m_boxes.assign(shapes.size(), {});
    m_bounds = {};
    m_cells.clear();
    m_columns = m_rows = 0;
    m_origin = {};
    // The origin is the first point of the first shape that has one; with none it stays at zero.
    for (const ParcelShape& shape : shapes) {
        if (!shape.Empty() && !shape.polygons.front().rings.empty() &&
            !shape.polygons.front().rings.front().empty()) {
            const MapPoint first = shape.polygons.front().rings.front().front();
            m_origin = {first.east, first.north};
            break;
        }
    }
    for (std::size_t k = 0; k < shapes.size(); ++k) {
        QPainterPath& path = m_paths[k];
        path.setFillRule(Qt::OddEvenFill); // holes stay open
        for (const MapPolygon& polygon : shapes[k].polygons) {
            for (const MapRing& ring : polygon.rings) {
                // A ring of fewer than two points draws nothing and is left out.
                if (ring.size() < 2)
                    continue;
                path.moveTo(ToScene(ring.front()));
                for (std::size_t p = 1; p < ring.size(); ++p)
                    path.lineTo(ToScene(ring[p]));
                path.closeSubpath();
            }
        }
        // A parcel without a usable ring keeps an empty path and a null box and joins neither the
        // bounds nor the grid.
        if (path.isEmpty())
            continue;
        m_boxes[k] = path.boundingRect();
        m_bounds = m_bounds.isNull() ? m_boxes[k] : m_bounds.united(m_boxes[k]);
    }
    if (m_bounds.isNull())
        return;
    // About one parcel a cell, the cells about square.
    const double count = double(shapes.size());
    const double aspect = std::max(m_bounds.width(), 1e-9) / std::max(m_bounds.height(), 1e-9);
    // E.g. 100 parcels over bounds 2000 m wide and 500 m high: aspect 4, sqrt(400) gives 20
    // columns, 100/20 gives 5 rows, so cells of 100 by 100 m.
    m_columns = std::clamp(int(std::ceil(std::sqrt(count * aspect))), 1, kMaxCellsPerSide);
    m_rows = std::clamp(int(std::ceil(count / m_columns)), 1, kMaxCellsPerSide);
    // The floors keep the cell size above zero when all shapes lie on one vertical or horizontal
    // line.
    m_cellWidth = std::max(m_bounds.width() / m_columns, 1e-9);
    m_cellHeight = std::max(m_bounds.height() / m_rows, 1e-9);
    m_cells.assign(std::size_t(m_columns) * std::size_t(m_rows), {});
    for (std::size_t k = 0; k < shapes.size(); ++k) {
        if (m_paths[k].isEmpty())
            continue;
        const CellRange range = CellsOf(m_boxes[k]);
        for (int row = range.top; row <= range.bottom; ++row)
            for (int column = range.left; column <= range.right; ++column)
                m_cells[std::size_t(row) * std::size_t(m_columns) + std::size_t(column)].push_back(
                    int(k));
    }
}

bool ParcelMapScene::HasShape(int parcel) const {
    return parcel >= 0 && parcel < Count() && !m_paths[std::size_t(parcel)].isEmpty();
}

QRectF ParcelMapScene::BoundsOf(const std::vector<int>& parcels) const {
    QRectF bounds;
    for (int parcel : parcels) {
        if (HasShape(parcel))
            bounds = bounds.isNull() ? BoundsOf(parcel) : bounds.united(BoundsOf(parcel));
    }
    return bounds;
}

QPointF ParcelMapScene::ToScene(const MapPoint& point) const {
    return {point.east - m_origin.x(), point.north - m_origin.y()};
}

MapPoint ParcelMapScene::ToMap(const QPointF& scene) const {
    return {scene.x() + m_origin.x(), scene.y() + m_origin.y()};
}

ParcelMapScene::CellRange ParcelMapScene::CellsOf(const QRectF& rect) const {
    const auto column = [this](double x) {
        // Clamping sends coordinates outside the bounds, and the right or bottom edge itself, into
        // the border cells.
        return std::clamp(int(std::floor((x - m_bounds.left()) / m_cellWidth)), 0, m_columns - 1);
    };
    const auto row = [this](double y) {
        return std::clamp(int(std::floor((y - m_bounds.top()) / m_cellHeight)), 0, m_rows - 1);
    };
    return {column(rect.left()), row(rect.top()), column(rect.right()), row(rect.bottom())};
}

std::vector<int> ParcelMapScene::In(const QRectF& rect) const {
    std::vector<int> found;
    const QRectF wanted = rect.normalized();
    // A point is a rectangle without size here, which QRectF never lets meet anything.
    if (m_cells.empty() || !Meet(wanted, m_bounds))
        return found;
    const CellRange range = CellsOf(wanted);
    for (int row = range.top; row <= range.bottom; ++row) {
        for (int column = range.left; column <= range.right; ++column) {
            for (int parcel :
                 m_cells[std::size_t(row) * std::size_t(m_columns) + std::size_t(column)]) {
                if (Meet(wanted, m_boxes[std::size_t(parcel)]))
                    found.push_back(parcel);
            }
        }
    }
    // A parcel over several cells was met in each of them.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

int ParcelMapScene::At(const QPointF& point) const {
    const std::vector<int> candidates = In(QRectF(point, point));
    // Walks the ascending list backwards, so the highest index wins where outlines overlap.
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        if (m_paths[std::size_t(*it)].contains(point))
            return *it;
    }
    return -1;
}
