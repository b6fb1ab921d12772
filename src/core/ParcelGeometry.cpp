/*
 * Holds the shapes of one file's parcels and proposes neighbours of the divided ones. The
 * ParcelNeighbours index is built on the first proposal and reused for later ones.
 */
#include "core/ParcelGeometry.h"

#include "core/ParcelNeighbours.h"

#include <algorithm>

ParcelGeometry::ParcelGeometry(std::vector<ParcelShape> shapes) : m_shapes(std::move(shapes)) {}

ParcelGeometry::~ParcelGeometry() = default;

bool ParcelGeometry::HasShape(int parcel) const {
    // Also checks the range, so a position outside the list counts as having no shape instead of
    // being read.
    return parcel >= 0 && parcel < Count() && !m_shapes[std::size_t(parcel)].Empty();
}

bool ParcelGeometry::AnyShape() const {
    return std::any_of(m_shapes.begin(), m_shapes.end(),
                       [](const ParcelShape& shape) { return !shape.Empty(); });
}

const ParcelNeighbours& ParcelGeometry::Neighbours() const {
    if (!m_neighbours)
        m_neighbours = std::make_unique<ParcelNeighbours>(m_shapes);
    return *m_neighbours;
}

ParcelGeometry::Proposal ParcelGeometry::Propose(const std::vector<int>& divided,
                                                 const std::vector<bool>& marked,
                                                 double tolerance) const {
    Proposal proposal;
    std::vector<int> set;
    // Divided parcels with no boundary or out of range are dropped. If none remain, both lists
    // come back empty.
    for (int parcel : divided) {
        if (HasShape(parcel))
            set.push_back(parcel);
    }
    if (set.empty())
        return proposal;
    for (const ParcelNeighbours::Neighbour& neighbour : Neighbours().Of(set, tolerance)) {
        const auto position = std::size_t(neighbour.parcel);
        // A neighbour beyond the end of marked counts as unmarked: with marked of size 3,
        // neighbour 5 is proposed.
        if (position < marked.size() && marked[position])
            continue;
        (neighbour.kind == ParcelNeighbours::Kind::Edge ? proposal.edges : proposal.corners)
            .push_back(neighbour.parcel);
    }
    std::sort(proposal.edges.begin(), proposal.edges.end());
    std::sort(proposal.corners.begin(), proposal.corners.end());
    return proposal;
}
