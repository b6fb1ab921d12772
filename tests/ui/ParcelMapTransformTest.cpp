// The parcel map's geometry without a widget: world and screen points, fitting, zooming about
// a point, panning; and the scene's lookups by rectangle and point against a plain scan.
#include "ui/parcels/ParcelMapTransform.h"
#include "ui/parcels/ParcelMapScene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Absolute tolerance used for both metres and pixels. At coordinates near 6.5e6, a double still
// resolves far below 1e-6, so the same bound works for the large-coordinate cases.
constexpr double kNear = 1e-6;

// Compares each axis on its own, so a failure names the coordinate that is off.
void ExpectNear(const QPointF& actual, const QPointF& expected) {
    EXPECT_NEAR(actual.x(), expected.x(), kNear);
    EXPECT_NEAR(actual.y(), expected.y(), kNear);
}

// Builds a transform of the given pixels per metre, centred on a world point, by fitting a world
// rectangle exactly view/scale in size with no margin. For example, 200 x 100 px at scale 2 fits a
// 100 x 50 m rectangle around the centre. The view size is set before Fit because the fit is
// measured against it.
ParcelMapTransform ViewOf(double width, double height, double scale, QPointF centre) {
    ParcelMapTransform transform;
    transform.SetViewSize({width, height});
    transform.Fit(QRectF(centre - QPointF(width / 2 / scale, height / 2 / scale),
                         QSizeF(width / scale, height / scale)),
                  0);
    return transform;
}

// Traced: the view spans eastings 50..150 and northings 25..75. Screen x is (east - 50) * 2 and
// screen y is (75 - north) * 2, so (110, 60) gives (120, 30). Screen y grows downward while north
// grows upward.
TEST(ParcelMapTransformTest, NorthIsUpAndEveryPointComesBack) {
    // 2 pixels a metre, the world point (100, 50) in the middle of a 200 x 100 view.
    const ParcelMapTransform transform = ViewOf(200, 100, 2, {100, 50});
    EXPECT_NEAR(transform.Scale(), 2, kNear);
    // Each pair is checked both ways and against the painter's QTransform, so all three mappings
    // must agree.
    const struct {
        QPointF world, screen;
    } cases[] = {
        {{100, 50}, {100, 50}}, // the centre
        {{50, 75}, {0, 0}},     // north-west corner: top left
        {{150, 25}, {200, 100}},
        {{110, 60}, {120, 30}}, // further north is higher up
    };
    for (const auto& c : cases) {
        ExpectNear(transform.ToScreen(c.world), c.screen);
        ExpectNear(transform.ToWorld(c.screen), c.world);
        // What the painter is given agrees.
        ExpectNear(transform.WorldToScreen().map(c.world), c.screen);
    }
    // The visible world rectangle is kept in world terms, not flipped: its top is the smaller
    // northing (25) and its bottom the larger (75).
    const QRectF visible = transform.VisibleWorld();
    EXPECT_NEAR(visible.left(), 50, kNear);
    EXPECT_NEAR(visible.right(), 150, kNear);
    EXPECT_NEAR(visible.top(), 25, kNear);
    EXPECT_NEAR(visible.bottom(), 75, kNear);
}

// The expected scales follow from min((400 - 2*10) / width, (200 - 2*10) / height). Wide:
// min(380/380, 180/10) = 1. Tall: min(38, 4) = 4. Square: min(19, 9) = 9. Large: both are 0.5.
TEST(ParcelMapTransformTest, FitFillsTheViewLessTheMarginAndCentres) {
    const struct {
        const char* name;
        QRectF world;
        double scale;
    } cases[] = {
        {"wide: the width decides", QRectF(1000, 2000, 380, 10), 1}, // 380 px for 380 m
        {"tall: the height decides", QRectF(1000, 2000, 10, 45), 4}, // 180 px for 45 m
        {"square in a wide view", QRectF(-10, -10, 20, 20), 9},      // 180 px for 20 m
        {"large coordinates", QRectF(6.5e6, 5.8e6, 760, 360), 0.5},  // both 380 x 180
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ParcelMapTransform transform;
        transform.SetViewSize({400, 200});
        transform.Fit(c.world, 10);
        EXPECT_NEAR(transform.Scale(), c.scale, kNear);
        ExpectNear(transform.ToScreen(c.world.center()), {200, 100});
        // The whole rectangle is in view, inside the margin.
        const QRectF shown = transform.ToScreen(c.world);
        EXPECT_GE(shown.left(), 10 - kNear);
        EXPECT_LE(shown.right(), 390 + kNear);
        EXPECT_GE(shown.top(), 10 - kNear);
        EXPECT_LE(shown.bottom(), 190 + kNear);
    }
}

// A zero-size rectangle has no extent to fit, so the scale stays at 3 and only the centre moves
// onto the point.
TEST(ParcelMapTransformTest, FittingAPointKeepsTheScaleAndCentresOnIt) {
    ParcelMapTransform transform = ViewOf(200, 100, 3, {0, 0});
    transform.Fit(QRectF(QPointF(40, 40), QSizeF(0, 0)), 10);
    EXPECT_NEAR(transform.Scale(), 3, kNear);
    ExpectNear(transform.ToScreen({40, 40}), {100, 50});
    // A line along one axis: the other axis cannot decide.
    transform.Fit(QRectF(0, 0, 90, 0), 10);
    EXPECT_NEAR(transform.Scale(), 2, kNear);
}

TEST(ParcelMapTransformTest, ZoomKeepsThePointUnderTheCursorAndPanFollowsTheMouse) {
    ParcelMapTransform transform = ViewOf(200, 100, 2, {100, 50});
    const QPointF cursor(30, 80);
    const QPointF under = transform.ToWorld(cursor);
    // The factors compound: the scale goes 2, 4, 1, then about 1.41. After each step the world
    // point first under the cursor must still map to the cursor.
    for (double factor : {2.0, 0.25, std::sqrt(2.0)}) {
        const double before = transform.Scale();
        transform.ZoomAt(cursor, factor);
        EXPECT_NEAR(transform.Scale(), before * factor, kNear);
        ExpectNear(transform.ToScreen(under), cursor);
    }
    const QPointF world(120, 40);
    const QPointF screen = transform.ToScreen(world);
    // Pan is in pixels, so every world point's screen position moves by exactly the pan offset.
    transform.Pan({15, -7});
    ExpectNear(transform.ToScreen(world), screen + QPointF(15, -7));
}

TEST(ParcelMapTransformTest, TheScaleStaysWithinItsBounds) {
    ParcelMapTransform transform = ViewOf(200, 100, 2, {0, 0});
    // EXPECT_EQ, not EXPECT_NEAR: an out-of-range factor must land exactly on the bound.
    transform.ZoomAt({0, 0}, 1e12);
    EXPECT_EQ(transform.Scale(), ParcelMapTransform::kMaxScale);
    transform.ZoomAt({0, 0}, 1e-30);
    EXPECT_EQ(transform.Scale(), ParcelMapTransform::kMinScale);
    // A zero factor would collapse the scale; the scale must stay where it was, not fall to the
    // minimum again by chance.
    transform.ZoomAt({0, 0}, 0); // no factor: nothing changes
    EXPECT_EQ(transform.Scale(), ParcelMapTransform::kMinScale);
}

// --- The scene -------------------------------------------------------------------------------

MapRing Square(double east, double north, double side) {
    // A closed ring, counter-clockwise in east/north, with its first point repeated at the end.
    return {{east, north},
            {east + side, north},
            {east + side, north + side},
            {east, north + side},
            {east, north}};
}

// n x n squares of 10 m far from the origin, numbered row by row from the south-west; the
// middle one of each row of three has a hole, one parcel has no shape.
std::vector<ParcelShape> Grid(int n) {
    // Parcel index is row * n + column. Holes are 2 m squares 4 m in from the south-west corner of
    // each square in columns 1, 4, 7, and so on.
    std::vector<ParcelShape> shapes;
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            ParcelShape shape;
            MapPolygon polygon;
            polygon.rings.push_back(Square(6.5e6 + column * 10, 5.8e6 + row * 10, 10));
            if (column % 3 == 1)
                polygon.rings.push_back(Square(6.5e6 + column * 10 + 4, 5.8e6 + row * 10 + 4, 2));
            shape.polygons.push_back(polygon);
            shapes.push_back(shape);
        }
    }
    // Index n is row 1, column 0: the first parcel of the second row is left without polygons.
    shapes[std::size_t(n)].polygons.clear();
    return shapes;
}

// 900 parcels. Count includes the shapeless one, while HasShape tells it apart.
TEST(ParcelMapSceneTest, RectanglesAndPointsFindWhatAScanFinds) {
    const int n = 30;
    const std::vector<ParcelShape> shapes = Grid(n);
    ParcelMapScene scene;
    scene.Build(shapes);
    ASSERT_EQ(scene.Count(), n * n);
    EXPECT_FALSE(scene.HasShape(n));
    EXPECT_TRUE(scene.HasShape(0));
    EXPECT_NEAR(scene.Bounds().width(), n * 10, kNear);
    // The scene rectangle's top-left (smallest) corner maps back to the grid's south-west corner,
    // so scene y grows northward here.
    const MapPoint corner = scene.ToMap(scene.Bounds().topLeft());
    EXPECT_NEAR(corner.east, 6.5e6, kNear);
    EXPECT_NEAR(corner.north, 5.8e6, kNear);

    // A brute-force reference: every shaped parcel whose bounds meet the rectangle, in ascending
    // index order. In must therefore return the same indices in the same order.
    const auto scan = [&](const QRectF& rect) {
        std::vector<int> found;
        for (int k = 0; k < scene.Count(); ++k)
            if (scene.HasShape(k) && scene.BoundsOf(k).intersects(rect))
                found.push_back(k);
        return found;
    };
    // The rectangles are, in turn: a thin strip across row 1, columns 1..3; one covering the whole
    // grid; one entirely south-west of it, which finds nothing; and one straddling the east edge
    // over the last column.
    const QPointF origin = scene.ToScene({6.5e6, 5.8e6});
    for (const QRectF& rect : {QRectF(origin + QPointF(15, 15), QSizeF(22, 3)),
                               QRectF(origin + QPointF(-50, -50), QSizeF(1000, 1000)),
                               QRectF(origin + QPointF(-50, -50), QSizeF(10, 10)),
                               QRectF(origin + QPointF(295, 1), QSizeF(30, 30))})
        EXPECT_EQ(scene.In(rect), scan(rect));

    // Offsets are in metres from the south-west corner, so column = x / 10 and row = y / 10. For
    // example, (23, 13) is column 2, row 1, which is parcel n + 2.
    const struct {
        const char* name;
        QPointF offset; // metres from the grid's south-west corner
        int parcel;
    } points[] = {
        {"first parcel", {3, 3}, 0},
        {"second row, third column", {23, 13}, n + 2},
        {"in a hole", {15, 5}, -1},
        {"beside the hole", {11, 5}, 1},
        {"the parcel without shape", {5, 15}, -1},
        {"outside", {-5, 5}, -1},
    };
    for (const auto& p : points) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(scene.At(origin + p.offset), p.parcel);
    }
    // A list holding only the shapeless parcel gives a null rectangle.
    EXPECT_TRUE(scene.BoundsOf(std::vector<int>{n}).isNull());
    // Parcel 0 spans 0..10 x 0..10 and parcel n + 2 spans 20..30 x 10..20, so their union is 30 x
    // 20 from the origin.
    EXPECT_EQ(scene.BoundsOf(std::vector<int>{0, n + 2}), QRectF(origin, QSizeF(30, 20)));
}

// Three parcels, none with a shape: the scene counts as empty, and neither lookup finds anything
// even with a huge rectangle.
TEST(ParcelMapSceneTest, NoShapesNoLookups) {
    ParcelMapScene scene;
    std::vector<ParcelShape> shapes(3);
    scene.Build(shapes);
    EXPECT_TRUE(scene.Empty());
    EXPECT_TRUE(scene.In(QRectF(-1e9, -1e9, 2e9, 2e9)).empty());
    EXPECT_EQ(scene.At({0, 0}), -1);
}

} // namespace
