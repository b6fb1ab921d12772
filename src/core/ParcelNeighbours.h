#pragma once

#include "gml/ParcelShape.h"

#include <memory>
#include <vector>

// The parcels that border a set of parcels, from their boundaries: every other parcel within
// the tolerance of the set (the distance is exact), of kind Edge when more than five
// tolerances of its boundary lie within the tolerance of the set, Corner when it only touches
// at points. Parcels are positions in the list of shapes given once; the geometry engine's
// index over them is built then, so each question costs only what its answer needs.
class ParcelNeighbours {
public:
    enum class Kind { Edge, Corner };
    struct Neighbour {
        int parcel = 0;
        Kind kind = Kind::Edge;

        friend bool operator==(const Neighbour&, const Neighbour&) = default;
    };
    static constexpr double kDefaultTolerance = 0.01; // metres
    static constexpr double kEdgeTolerances = 5;

    explicit ParcelNeighbours(const std::vector<ParcelShape>& shapes);
    ~ParcelNeighbours();
    ParcelNeighbours(const ParcelNeighbours&) = delete;
    ParcelNeighbours& operator=(const ParcelNeighbours&) = delete;

    // False for a parcel without a boundary the engine could take.
    bool HasShape(int parcel) const;
    // The neighbours of the set, by position; parcels of the set and parcels without a shape
    // are never neighbours.
    std::vector<Neighbour> Of(const std::vector<int>& set,
                              double tolerance = kDefaultTolerance) const;

private:
    class Engine;
    std::unique_ptr<Engine> m_engine;
};
