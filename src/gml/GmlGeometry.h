#pragma once

#include "gml/ParcelShape.h"

#include <pugixml.hpp>

#include <string_view>

// Reads a feature's egb:geometria: gml:Polygon, gml:Surface of polygon patches and
// gml:MultiSurface, their exterior and interior rings as gml:LinearRing (gml:posList or
// gml:pos) or gml:Ring of line strings, in two or three dimensions (srsDimension, the third
// ignored). The Polish grids (EPSG 2176 to 2180) write northing first. A part that cannot be
// read is left out with a remark; nothing here throws.
namespace GmlGeometry {

ParcelShape ReadFeature(pugi::xml_node feature);
// Reads a coordinate list of the dimension into the ring; false (ring untouched) when a
// number is broken or the count does not fit the dimension.
bool ReadCoordinates(std::string_view text, int dimension, MapRing& ring);

} // namespace GmlGeometry
