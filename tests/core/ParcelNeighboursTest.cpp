// Neighbours of a set of parcels from their boundaries: who touches along an edge, who only at
// a corner, who is just within or just beyond the tolerance, and what has no shape at all.
#include "core/ParcelNeighbours.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Kind = ParcelNeighbours::Kind;

MapRing Rectangle(double east, double north, double width, double height) {
    return {{east, north},
            {east + width, north},
            {east + width, north + height},
            {east, north + height},
            {east, north}};
}

ParcelShape Shape(std::vector<MapRing> rings) {
    return {{MapPolygon{std::move(rings)}}, {}};
}

// A grid of 10 m squares, row by row from the south-west: parcel row * columns + column.
std::vector<ParcelShape> Grid(int rows, int columns) {
    std::vector<ParcelShape> shapes;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            shapes.push_back(
                Shape({Rectangle(7'500'000 + column * 10.0, 5'600'000 + row * 10.0, 10, 10)}));
    return shapes;
}

TEST(ParcelNeighboursTest, EdgesAndCornersOfAGrid) {
    const ParcelNeighbours neighbours(Grid(3, 3));
    const struct {
        const char* name;
        std::vector<int> set;
        std::vector<ParcelNeighbours::Neighbour> expected;
    } cases[] = {
        {"the middle one",
         {4},
         {{0, Kind::Corner},
          {1, Kind::Edge},
          {2, Kind::Corner},
          {3, Kind::Edge},
          {5, Kind::Edge},
          {6, Kind::Corner},
          {7, Kind::Edge},
          {8, Kind::Corner}}},
        {"a corner one", {0}, {{1, Kind::Edge}, {3, Kind::Edge}, {4, Kind::Corner}}},
        {"two as a set: a parcel on the edge of one and the corner of the other is an edge",
         {0, 1},
         {{2, Kind::Edge}, {3, Kind::Edge}, {4, Kind::Edge}, {5, Kind::Corner}}},
        {"opposite corners: each one's neighbours, the middle touching both at a corner",
         {8, 0},
         {{1, Kind::Edge}, {3, Kind::Edge}, {4, Kind::Corner}, {5, Kind::Edge}, {7, Kind::Edge}}},
        {"the whole grid has none", {0, 1, 2, 3, 4, 5, 6, 7, 8}, {}},
        {"an empty set has none", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(neighbours.Of(c.set), c.expected);
    }
}

TEST(ParcelNeighboursTest, TheToleranceDecidesAGap) {
    const struct {
        double gap;
        bool neighbour;
    } cases[] = {{0.0, true}, {0.009, true}, {0.0099, true}, {0.0101, false}, {0.02, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gap);
        const std::vector<ParcelShape> shapes = {
            Shape({Rectangle(7'500'000, 5'600'000, 10, 10)}),
            Shape({Rectangle(7'500'010 + c.gap, 5'600'000, 10, 10)})};
        const std::vector<ParcelNeighbours::Neighbour> found = ParcelNeighbours(shapes).Of({0});
        if (c.neighbour) {
            EXPECT_EQ(found, (std::vector<ParcelNeighbours::Neighbour>{{1, Kind::Edge}}));
        } else {
            EXPECT_TRUE(found.empty());
        }
    }
}

TEST(ParcelNeighboursTest, HolesMultiSurfacesAndParcelsWithoutShape) {
    std::vector<ParcelShape> shapes = {
        // 0: a square with a hole, 1: the island in the hole
        Shape({Rectangle(0, 0, 30, 30), Rectangle(10, 10, 10, 10)}),
        Shape({Rectangle(10, 10, 10, 10)}),
        // 2: two parts, one east of parcel 0, one far away by parcel 3
        ParcelShape{{MapPolygon{{Rectangle(30, 0, 5, 5)}}, MapPolygon{{Rectangle(100, 0, 5, 5)}}},
                    {}},
        Shape({Rectangle(105, 0, 5, 5)}),
        // 4: no shape; 5: a broken part only
        ParcelShape(),
        ParcelShape{{}, QStringLiteral("uwaga")},
    };
    const ParcelNeighbours neighbours(shapes);
    EXPECT_EQ(neighbours.Of({1}), (std::vector<ParcelNeighbours::Neighbour>{{0, Kind::Edge}}));
    EXPECT_EQ(neighbours.Of({0}),
              (std::vector<ParcelNeighbours::Neighbour>{{1, Kind::Edge}, {2, Kind::Edge}}));
    EXPECT_EQ(neighbours.Of({3}), (std::vector<ParcelNeighbours::Neighbour>{{2, Kind::Edge}}));
    EXPECT_FALSE(neighbours.HasShape(4));
    EXPECT_FALSE(neighbours.HasShape(5));
    EXPECT_TRUE(neighbours.HasShape(2));
    EXPECT_TRUE(neighbours.Of({4, 5}).empty());
    EXPECT_EQ(neighbours.Of({4, 3}), (std::vector<ParcelNeighbours::Neighbour>{{2, Kind::Edge}}));
}

// A boundary that crosses itself (a bow tie) is mended by the engine, not left out.
TEST(ParcelNeighboursTest, ASelfCrossingBoundaryStillHasNeighbours) {
    const std::vector<ParcelShape> shapes = {
        Shape({{{0, 0}, {10, 10}, {10, 0}, {0, 10}, {0, 0}}}),
        Shape({Rectangle(10, 0, 10, 10)}),
    };
    const ParcelNeighbours neighbours(shapes);
    EXPECT_TRUE(neighbours.HasShape(0));
    EXPECT_EQ(neighbours.Of({1}), (std::vector<ParcelNeighbours::Neighbour>{{0, Kind::Edge}}));
}

} // namespace
