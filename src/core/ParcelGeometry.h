#pragma once

#include "gml/ParcelShape.h"

#include <memory>
#include <vector>

class ParcelNeighbours;

// The boundaries of every parcel of one loaded file, in the order of the parcel list, and the
// neighbours proposed from them. The geometry engine's index is built on the first question,
// so a map that is only looked at never pays for it.
class ParcelGeometry {
public:
    // Neighbours of the divided parcels that are not marked yet: those along an edge, and
    // those that only touch at a corner (left for the user to judge). Positions ascending.
    struct Proposal {
        std::vector<int> edges;
        std::vector<int> corners;
    };

    explicit ParcelGeometry(std::vector<ParcelShape> shapes);
    ~ParcelGeometry();
    ParcelGeometry(const ParcelGeometry&) = delete;
    ParcelGeometry& operator=(const ParcelGeometry&) = delete;

    const std::vector<ParcelShape>& Shapes() const { return m_shapes; }
    int Count() const { return int(m_shapes.size()); }
    bool HasShape(int parcel) const;
    bool AnyShape() const;

    // marked[k] tells whether parcel k is already marked (divided or neighbouring); it is
    // never proposed. Divided parcels out of range are ignored.
    Proposal Propose(const std::vector<int>& divided, const std::vector<bool>& marked,
                     double tolerance) const;

private:
    const ParcelNeighbours& Neighbours() const;

    std::vector<ParcelShape> m_shapes;
    mutable std::unique_ptr<ParcelNeighbours> m_neighbours;
};
