/*
 * Checks RulerGeometry's conversions between millimetres, points and ruler pixels against numbers
 * worked out by hand. Each table row gives a label, a zoom, a getter run on a geometry built at
 * that zoom, and the number expected. One test walks the table and builds a fresh geometry for
 * every row through At, so no row can affect another. A second test turns marker positions in
 * millimetres back into paragraph indents and tab stops in points.
 */
#include "editor/RulerGeometry.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// 96 ppi, the editor's 16 px inset, a ruler 600 px wide beside a 15 px scroll bar.
RulerGeometry At(int zoom) {
    // Only the zoom differs from row to row, so a row at 150 % uses the same ppi, inset and widths
    // as a row at 100 %.
    RulerGeometry geometry;
    geometry.SetZoom(zoom);
    geometry.SetPpi(96);
    geometry.SetInset(16);
    geometry.SetRulerWidth(600);
    geometry.SetScrollBarWidth(15);
    return geometry;
}

// All three fields are in points; the rows pass 28 / -14, which PositionsOf reads as a first line
// at 10 mm and the other lines at 5 mm.
RichTextParagraphFormat::Attributes Paragraph(int firstIndent, int leftOffset, int rightIndent) {
    RichTextParagraphFormat::Attributes paragraph;
    paragraph.firstIndent = firstIndent;
    paragraph.leftOffset = leftOffset;
    paragraph.rightIndent = rightIndent;
    return paragraph;
}

// Rows for static conversions ignore the geometry they are given, but they still name a zoom so
// that every row can be run the same way.
struct WorkedNumber {
    const char* what;
    int zoom;
    std::function<int(const RulerGeometry&)> value;
    int expected;
};

constexpr int kRightEdge = 400; // the right marker's left edge in the drag rows

// Expected values are written as the sums they come from. At 96 ppi a millimetre is 96 / 25.4 ≈
// 3.78 px, so 10 mm is 37.8 px and Px(10) reads 38, and 2 mm is 7.56 px, giving a tick at 8. At
// 150 % the same 10 mm is 56.7 px, read as 57. W is 600 less 16 on the left and 16 + 15 on the
// right, which is 553. Points are millimetres times 72 / 25.4: 25 mm is 70.9 pt, read as 71, and
// 28 pt is 9.9 mm, read as 10.
const WorkedNumber kWorkedNumbers[] = {
    {"L at 100 %", 100, [](const RulerGeometry& g) { return g.Left(); }, 16},
    {"W: the ruler less L and L plus the scroll bar", 100,
     [](const RulerGeometry& g) { return g.Width(); }, 600 - 16 - 31},
    {"px(10) at 100 %", 100, [](const RulerGeometry& g) { return g.Px(10); }, 38},
    {"tick at 2 mm", 100, [](const RulerGeometry& g) { return g.Ticks().at(0); }, 8},
    {"tick at 4 mm", 100, [](const RulerGeometry& g) { return g.Ticks().at(1); }, 15},
    {"tick at 6 mm", 100, [](const RulerGeometry& g) { return g.Ticks().at(2); }, 23},
    {"tick at 8 mm", 100, [](const RulerGeometry& g) { return g.Ticks().at(3); }, 30},
    {"no tick at 10 mm: the next is 12 mm", 100,
     [](const RulerGeometry& g) { return g.Ticks().at(4); }, 45},
    {"number 1 is centred at", 100, [](const RulerGeometry& g) { return g.Numbers().at(1).x; }, 38},
    {"the second number reads", 100,
     [](const RulerGeometry& g) { return g.Numbers().at(1).centimetres; }, 1},
    {"the first number reads 0 at", 100, [](const RulerGeometry& g) { return g.Numbers().at(0).x; },
     0},
    {"L at 150 %", 150, [](const RulerGeometry& g) { return g.Left(); }, 24},
    {"px(10) at 150 %", 150, [](const RulerGeometry& g) { return g.Px(10); }, 57},
    {"tick at 2 mm at 150 %", 150, [](const RulerGeometry& g) { return g.Ticks().at(0); }, 11},
    {"28 pt in mm", 100, [](const RulerGeometry&) { return RulerGeometry::PointsToMm(28); }, 10},
    {"first line of 28 pt / -14 pt at (mm)", 100,
     [](const RulerGeometry&) { return RulerGeometry::PositionsOf(Paragraph(28, -14, 0)).first; },
     10},
    {"other lines of 28 pt / -14 pt at (mm)", 100,
     [](const RulerGeometry&) { return RulerGeometry::PositionsOf(Paragraph(28, -14, 0)).others; },
     5},
    {"imgFirst's left edge for 28 pt", 100,
     [](const RulerGeometry& g) { return g.FirstEdge(Paragraph(28, -14, 0)); }, 16 + 37 - 5},
    {"imgLeft's left edge for 14 pt", 100,
     [](const RulerGeometry& g) { return g.OthersEdge(Paragraph(28, -14, 0)); }, 16 + 19 - 5},
    {"imgRight's left edge for 0 pt", 100,
     [](const RulerGeometry& g) { return g.RightEdge(Paragraph(0, 0, 0)); }, 16 + 553 - 5},
    {"imgFirst's left edge for 28 pt at 150 %", 150,
     [](const RulerGeometry& g) { return g.FirstEdge(Paragraph(28, -14, 0)); }, 24 + 56 - 5},
    {"a tab at 25 mm: its left edge", 100, [](const RulerGeometry& g) { return g.TabEdge(25); },
     16 + 94 - 6},
    {"a click 95 px into the scale is at (mm)", 100,
     [](const RulerGeometry& g) { return g.Mm(95); }, 25},
    {"25 mm in points", 100, [](const RulerGeometry&) { return RulerGeometry::MmToPoints(25); },
     71},
    {"first line: lower limit", 100,
     [](const RulerGeometry& g) { return g.FirstLimits(kRightEdge).lower; }, 16},
    {"first line: upper limit is the right marker's edge", 100,
     [](const RulerGeometry& g) { return g.FirstLimits(kRightEdge).upper; }, kRightEdge},
    {"first line dragged far left: position", 100,
     [](const RulerGeometry& g) { return g.DragFirst(-300, kRightEdge).position; }, 0},
    {"first line dragged far left: left edge", 100,
     [](const RulerGeometry& g) { return g.DragFirst(-300, kRightEdge).leftEdge; }, 11},
    {"first line dragged onto the right marker: position", 100,
     [](const RulerGeometry& g) { return g.DragFirst(900, kRightEdge).position; },
     102}, // mm(400 - 16) = 101.6
    {"pair, first line 10 mm right of the others: lower limit", 100,
     [](const RulerGeometry& g) { return g.PairLimits(15, 5, kRightEdge).lower; }, 16},
    {"pair, first line 10 mm right of the others: upper limit", 100,
     [](const RulerGeometry& g) { return g.PairLimits(15, 5, kRightEdge).upper; }, kRightEdge - 38},
    {"pair, first line 10 mm left of the others: lower limit", 100,
     [](const RulerGeometry& g) { return g.PairLimits(5, 15, kRightEdge).lower; }, 16 + 38},
    {"pair, first line 10 mm left of the others: upper limit", 100,
     [](const RulerGeometry& g) { return g.PairLimits(5, 15, kRightEdge).upper; }, kRightEdge},
    {"pair dragged far left: the first line stops at 0", 100,
     [](const RulerGeometry& g) { return g.DragPair(-300, 5, 15, kRightEdge).first.position; }, 0},
    {"pair dragged far left: the others keep the distance", 100,
     [](const RulerGeometry& g) { return g.DragPair(-300, 5, 15, kRightEdge).others.position; },
     10},
    {"right marker: lower limit", 100,
     [](const RulerGeometry& g) { return g.RightLimits(10, 5).lower; }, 16 + 5 + 38},
    {"right marker at the scale's end: position", 100,
     [](const RulerGeometry& g) { return g.DragRight(16 + 553, 0, 0).position; }, 0},
    {"right marker 38 px in from the end: position", 100,
     [](const RulerGeometry& g) { return g.DragRight(16 + 553 - 38, 0, 0).position; }, 10},
    {"guide for 10 mm from the right", 100,
     [](const RulerGeometry& g) { return g.GuideFromRight(10); }, 16 + 553 - 38},
    {"tab kept 7 px below its bottom", 100,
     [](const RulerGeometry&) { return int(RulerGeometry::TabKept(14 + 7)); }, 1},
    {"tab dropped 8 px below its bottom", 100,
     [](const RulerGeometry&) { return int(RulerGeometry::TabKept(14 + 8)); }, 0},
    {"other-lines marker: y 7 is the upper part", 100,
     [](const RulerGeometry&) { return int(RulerGeometry::IsPairGrip(7, 13)); }, 0},
    {"other-lines marker: y 8 is the lower part", 100,
     [](const RulerGeometry&) { return int(RulerGeometry::IsPairGrip(8, 13)); }, 1},
};

} // namespace

// Each row is checked on a geometry of its own, and the row's label goes into the failure message
// so that a failing row can be found in the table.
TEST(RulerGeometry, WorkedNumbers) {
    for (const WorkedNumber& row : kWorkedNumbers)
        EXPECT_EQ(row.value(At(row.zoom)), row.expected) << row.what;
}

TEST(RulerGeometry, AReleaseWritesWholeMillimetresInPoints) {
    RulerGeometry::Positions positions;
    positions.first = 10;
    positions.others = 5;
    positions.right = 3;
    positions.tabs = {25, 40};
    // The first line's 10 mm gives 28 pt. The other lines' 5 mm gives 14 pt, which is stored as an
    // offset from the first line, 14 - 28. The right 3 mm is 8.5 pt, read as 9, and the tabs at 25
    // and 40 mm are 70.9 and 113.4 pt, read as 71 and 113.
    const RulerGeometry::Indents indents = RulerGeometry::IndentsOf(positions);
    EXPECT_EQ(indents.firstIndent, 28);
    EXPECT_EQ(indents.leftOffset, 14 - 28);
    EXPECT_EQ(indents.rightIndent, 9);
    EXPECT_EQ(indents.tabs, (QList<int>{71, 113}));
}
