#pragma once

#include <QString>

#include <vector>

// A point of the map in metres of the file's grid: east to the right, north upwards. The Polish
// grids write northing first; the reader turns them round.
struct MapPoint {
    double east = 0;
    double north = 0;

    friend bool operator==(const MapPoint&, const MapPoint&) = default;
};

// A closed ring: its last point equals its first.
using MapRing = std::vector<MapPoint>;

// The exterior ring first, then the holes.
struct MapPolygon {
    std::vector<MapRing> rings;
};

// A parcel's boundary as the file gives it: one polygon, or several of a multi-surface.
struct ParcelShape {
    std::vector<MapPolygon> polygons;
    // Why a part of the geometry was left out (a broken coordinate list); empty when every
    // part was read.
    QString remark;

    bool Empty() const { return polygons.empty(); }
};
