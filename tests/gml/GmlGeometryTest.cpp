// Parcel boundaries read from egb:geometria: every form of surface the exports write, in two or
// three dimensions, northing first; a broken part is a remark of its parcel, never a failure.
#include "gml/GmlGeometry.h"
#include "GmlFixtures.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Five pairs, and the last repeats the first, which closes the ring.
const char* const kSquare = "10 0 10 1 11 1 11 0 10 0"; // northing first: east 0..1, north 10..11

// pugixml does not resolve namespaces, so the egb: and gml: prefixes parse without declarations.
// The parcel element handed to ReadFeature is the document's first child.
ParcelShape ReadGeometry(const std::string& inner) {
    const std::string xml = "<egb:EGB_DzialkaEwidencyjna><egb:geometria>" + inner +
                            "</egb:geometria></egb:EGB_DzialkaEwidencyjna>";
    pugi::xml_document document;
    // Parsed as the loader parses: text embedded in its element.
    EXPECT_TRUE(document.load_buffer(xml.data(), xml.size(),
                                     pugi::parse_default | pugi::parse_embed_pcdata));
    return GmlGeometry::ReadFeature(document.first_child());
}

// The exterior ring and at most one interior ring, each given as one posList.
std::string Polygon(const std::string& exterior, const std::string& interior = {}) {
    std::string xml = "<gml:Polygon><gml:exterior><gml:LinearRing><gml:posList>" + exterior +
                      "</gml:posList></gml:LinearRing></gml:exterior>";
    if (!interior.empty())
        xml += "<gml:interior><gml:LinearRing><gml:posList>" + interior +
               "</gml:posList></gml:LinearRing></gml:interior>";
    return xml + "</gml:Polygon>";
}

TEST(GmlGeometryTest, ReadsEverySurfaceForm) {
    // Each northing-first pair becomes a point with east first, so "10 0" becomes {0, 10}.
    const MapRing square = {{0, 10}, {1, 10}, {1, 11}, {0, 11}, {0, 10}};
    const struct {
        const char* name;
        std::string geometry;
        std::vector<std::size_t> ringsPerPolygon;
    } cases[] = {
        {"polygon with posList", Polygon(kSquare), {1}},
        {"a pos per point",
         "<gml:Polygon><gml:exterior><gml:LinearRing><gml:pos>10 0</gml:pos><gml:pos>10 "
         "1</gml:pos><gml:pos>11 1</gml:pos><gml:pos>11 0</gml:pos><gml:pos>10 "
         "0</gml:pos></gml:LinearRing></gml:exterior></gml:Polygon>",
         {1}},
        {"three dimensions from the polygon",
         "<gml:Polygon srsDimension=\"3\"><gml:exterior><gml:LinearRing><gml:posList>10 0 5 10 1 "
         "5 11 1 5 11 0 5 10 0 5</gml:posList></gml:LinearRing></gml:exterior></gml:Polygon>",
         {1}},
        {"a hole", Polygon(kSquare, "10.2 0.2 10.2 0.8 10.8 0.8 10.2 0.2"), {2}},
        {"multi-surface of two",
         "<gml:MultiSurface><gml:surfaceMember>" + Polygon(kSquare) +
             "</gml:surfaceMember><gml:surfaceMember>" + Polygon("0 0 0 1 1 1 0 0") +
             "</gml:surfaceMember></gml:MultiSurface>",
         {1, 1}},
        {"surface of a polygon patch",
         "<gml:Surface><gml:patches><gml:PolygonPatch><gml:exterior><gml:LinearRing><gml:"
         "posList>" +
             std::string(kSquare) +
             "</gml:posList></gml:LinearRing></gml:exterior></gml:PolygonPatch></gml:patches></"
             "gml:Surface>",
         {1}},
        {"ring of curve segments",
         "<gml:Polygon><gml:exterior><gml:Ring><gml:curveMember><gml:Curve><gml:segments><gml:"
         "LineStringSegment><gml:posList>10 0 10 1 11 1</gml:posList></"
         "gml:LineStringSegment><gml:LineStringSegment><gml:posList>11 1 11 0 10 "
         "0</gml:posList></gml:LineStringSegment></gml:segments></gml:Curve></"
         "gml:curveMember></gml:Ring></gml:exterior></gml:Polygon>",
         {1}},
    };
    // Three dimensions drop the height. The two curve segments share the point 11 1, yet they must
    // join into the same five-point ring as the square.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ParcelShape shape = ReadGeometry(c.geometry);
        EXPECT_TRUE(shape.remark.isEmpty()) << shape.remark.toStdString();
        ASSERT_EQ(shape.polygons.size(), c.ringsPerPolygon.size());
        for (std::size_t k = 0; k < shape.polygons.size(); ++k)
            EXPECT_EQ(shape.polygons[k].rings.size(), c.ringsPerPolygon[k]);
        // In every case the first ring of the first polygon must equal the square, whatever the
        // form.
        EXPECT_EQ(shape.polygons.front().rings.front(), square);
    }
}

TEST(GmlGeometryTest, ABrokenPartIsARemarkAndTheRestIsKept) {
    // Bad numbers, an odd count, an unclosed ring, or fewer than four points each drop that ring.
    // A dropped exterior drops its polygon, while a dropped hole or member leaves the rest.
    const struct {
        const char* name;
        std::string geometry;
        std::size_t polygons; // kept
        std::size_t rings;    // of the first kept polygon
    } cases[] = {
        {"a letter among the numbers", Polygon("10 0 10 x 11 1 11 0 10 0"), 0, 0},
        {"an odd count", Polygon("10 0 10 1 11 1 11 0 10"), 0, 0},
        {"not a number", Polygon("10 0 10 nan 11 1 11 0 10 0"), 0, 0},
        {"a ring not closed", Polygon("10 0 10 1 11 1 11 0"), 0, 0},
        {"too few points", Polygon("10 0 10 1 10 0"), 0, 0},
        {"an empty list", Polygon(""), 0, 0},
        {"a broken hole keeps the exterior", Polygon(kSquare, "1 2 3"), 1, 1},
        {"one broken member of two",
         "<gml:MultiSurface><gml:surfaceMember>" + Polygon("1 2") +
             "</gml:surfaceMember><gml:surfaceMember>" + Polygon(kSquare) +
             "</gml:surfaceMember></gml:MultiSurface>",
         1, 1},
        {"a point is no surface", "<gml:Point><gml:pos>1 2</gml:pos></gml:Point>", 0, 0},
        {"a polygon without exterior", "<gml:Polygon></gml:Polygon>", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ParcelShape shape = ReadGeometry(c.geometry);
        EXPECT_FALSE(shape.remark.isEmpty());
        ASSERT_EQ(shape.polygons.size(), c.polygons);
        // The ring count is checked only when some polygon is kept.
        if (c.polygons > 0) {
            EXPECT_EQ(shape.polygons.front().rings.size(), c.rings);
        }
    }
}

// No egb:geometria at all is not a broken part: the shape is empty and there is no remark.
TEST(GmlGeometryTest, AParcelWithoutGeometryHasNoShapeAndNoRemark) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string("<egb:EGB_DzialkaEwidencyjna/>"));
    const ParcelShape shape = GmlGeometry::ReadFeature(document.first_child());
    EXPECT_TRUE(shape.Empty());
    EXPECT_TRUE(shape.remark.isEmpty());
}

// Every parcel of the real exports has its boundary, in the parcel list's order, inside the
// Polish grids' ranges (east 5.5 to 8.5 million, north 5.3 to 6.1 million metres).
TEST(GmlGeometryTest, RealExportsGiveEveryParcelItsBoundary) {
    KL_REQUIRE_SHARED("gml-samples");
    const QString samples = TestPaths::Shared() + QStringLiteral("gml-samples/");
    for (const char* name : {"ZSK/zsk.xml", "Zinformatyzowane-Systemy-Katastralne/poprawiony.gml",
                             "EWID_Tools/221101_1.0001.34_6.gml"}) {
        SCOPED_TRACE(name);
        TFunGML gml;
        ASSERT_TRUE(GmlFixtures::LoadError(gml, samples + QString::fromUtf8(name)).isEmpty());
        // ReadParcelShapes must give exactly one shape for each parcel that WczytajDzialki reads.
        TDzialki parcels;
        gml.WczytajDzialki(parcels);
        const std::vector<ParcelShape> shapes = gml.ReadParcelShapes();
        ASSERT_EQ(shapes.size(), std::size_t(parcels.size()));
        ASSERT_FALSE(shapes.empty());
        for (const ParcelShape& shape : shapes) {
            EXPECT_TRUE(shape.remark.isEmpty()) << shape.remark.toStdString();
            ASSERT_FALSE(shape.Empty());
            // Only each shape's first point is checked against the ranges.
            const MapPoint first = shape.polygons.front().rings.front().front();
            EXPECT_GT(first.east, 5.5e6);
            EXPECT_LT(first.east, 8.5e6);
            EXPECT_GT(first.north, 5.3e6);
            EXPECT_LT(first.north, 6.1e6);
        }
    }
}

} // namespace
