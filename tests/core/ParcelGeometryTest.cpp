// The neighbours proposed for the divided parcels: marked parcels are never proposed, divided
// parcels without a boundary are left out, edges and corners apart.
#include "core/ParcelGeometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Four 10 m squares in a row (0 1 2 3) and one above the first (4), plus a parcel without a
// boundary (5):   4
//                 0 1 2 3
std::vector<ParcelShape> Row() {
    // Shape index equals parcel number: squares 0 to 3, square 4 above square 0, and an empty
    // shape 5.
    std::vector<ParcelShape> shapes;
    const auto square = [&](double east, double north) {
        ParcelShape shape;
        // Each square is one polygon with one ring closed by repeating its first corner.
        shape.polygons.push_back({{{{east, north},
                                    {east + 10, north},
                                    {east + 10, north + 10},
                                    {east, north + 10},
                                    {east, north}}}});
        shapes.push_back(shape);
    };
    for (int k = 0; k < 4; ++k)
        square(6'500'000 + 10.0 * k, 5'800'000);
    // Square 4 spans east 0–10 and north 10–20 from the row's origin, so it shares an edge with
    // square 0 and only the corner point (10, 10) with square 1.
    square(6'500'000, 5'800'010);
    // A shape with no polygon makes parcel 5 a parcel without a boundary.
    shapes.emplace_back();
    return shapes;
}

TEST(ParcelGeometryTest, ProposesTheUnmarkedNeighboursOfTheDividedParcels) {
    const ParcelGeometry geometry(Row());
    EXPECT_TRUE(geometry.AnyShape());
    EXPECT_FALSE(geometry.HasShape(5));
    const struct {
        const char* name;
        std::vector<int> divided;
        std::vector<int> neighbours; // marked already
        std::vector<int> edges, corners;
    } cases[] = {
        {"one parcel", {1}, {}, {0, 2}, {4}},
        {"a marked neighbour is not proposed", {1}, {0}, {2}, {4}},
        {"two divided together", {0, 2}, {}, {1, 3, 4}, {}},
        {"a divided parcel without boundary adds nothing", {5, 3}, {}, {2}, {}},
        {"only a parcel without boundary", {5}, {}, {}, {}},
        {"out of range", {-1, 17}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Divided parcels are marked too, and indices out of range are skipped; the neighbour
        // lists hold only valid indices.
        std::vector<bool> marked(6, false);
        for (int parcel : c.divided)
            if (parcel >= 0 && parcel < 6)
                marked[std::size_t(parcel)] = true;
        for (int parcel : c.neighbours)
            marked[std::size_t(parcel)] = true;
        const ParcelGeometry::Proposal proposal = geometry.Propose(c.divided, marked, 0.01);
        EXPECT_EQ(proposal.edges, c.edges);
        EXPECT_EQ(proposal.corners, c.corners);
    }
}

TEST(ParcelGeometryTest, NoBoundariesNoProposal) {
    // Three parcels, none with a boundary: nothing can be proposed, even with parcel 0 divided.
    const ParcelGeometry geometry(std::vector<ParcelShape>(3));
    EXPECT_FALSE(geometry.AnyShape());
    const ParcelGeometry::Proposal proposal = geometry.Propose({0}, {true, false, false}, 0.01);
    EXPECT_TRUE(proposal.edges.empty());
    EXPECT_TRUE(proposal.corners.empty());
}

} // namespace
