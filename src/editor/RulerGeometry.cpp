/*
 * Implements the ruler's arithmetic on five settings: zoom, resolution, inset, ruler width and
 * scroll-bar width. The widget sets them before it asks for any x. Every length goes through
 * RichTextUnits and is rounded to whole pixels, millimetres or points. Drawing uses Ticks, Numbers
 * and the edge methods. A drag passes the centre the mouse asks for to the matching limits, turns
 * the clamped pixels into whole millimetres and then back into a left edge, so a marker snaps to
 * millimetres. A release turns the positions into points through IndentsOf.
 */
#include "editor/RulerGeometry.h"

#include "richtext/RichTextUnits.h"

#include <algorithm>

namespace {

using Units = RichTextUnits;

// Markers are placed by their left edge, so each centre is shifted by half a marker: 5 px for an
// indent marker, 6 px for a tab.
constexpr int kIndentHalf = RulerGeometry::kIndentMarkerWidth / 2;
constexpr int kTabHalf = RulerGeometry::kTabMarkerWidth / 2;

} // namespace

// A narrow ruler may leave no room between the limits: the lower one wins.
int RulerGeometry::Limits::Bound(int x) const {
    // Because max is applied after min, lower 16 and upper 10 clamp every x to 16.
    return std::max(lower, std::min(x, upper));
}

int RulerGeometry::Left() const {
    // The inset scales with the zoom: 16 px at 150 % gives 24.
    return Units::Nearest(m_zoom * m_inset / 100.0);
}

int RulerGeometry::Width() const {
    // Left() is subtracted once for each side of the scale, and the scroll bar only once: 800 px
    // with Left() 16 and a 17 px scroll bar gives 751. A result below zero becomes zero.
    return std::max(0, m_rulerWidth - Left() - (Left() + m_scrollBarWidth));
}

int RulerGeometry::Px(double millimetres) const {
    return Units::Nearest(Units::MillimetresToScreen(millimetres, m_ppi, m_zoom));
}

int RulerGeometry::Mm(double pixels) const {
    return Units::Nearest(Units::ScreenToMillimetres(pixels, m_ppi, m_zoom));
}

int RulerGeometry::PointsToPx(double points) const {
    return Units::Nearest(Units::PointsToScreen(points, m_ppi, m_zoom));
}

int RulerGeometry::PointsToMm(double points) {
    return Units::Nearest(Units::PointsToMillimetres(points));
}

int RulerGeometry::MmToPoints(double millimetres) {
    return Units::Nearest(Units::MillimetresToPoints(millimetres));
}

// A tick stands every 2 mm up to the scale's end, skipping whole centimetres, which get numbers
// instead: 2, 4, 6, 8, 12 and so on.
QList<int> RulerGeometry::Ticks() const {
    QList<int> ticks;
    const int end = Mm(Width());
    for (int m = 0; m < end; m += 2)
        if (m % 10 != 0)
            ticks.append(Px(m));
    return ticks;
}

// Every whole centimetre gets a number, starting with 0 at x 0.
QList<RulerGeometry::Number> RulerGeometry::Numbers() const {
    QList<Number> numbers;
    const int end = Mm(Width());
    for (int m = 0; m < end; m += 10)
        numbers.append({m / 10, Px(m)});
    return numbers;
}

// leftOffset is relative to the first-line indent, so the other-lines position is the first indent
// plus the offset, rounded once after summing.
RulerGeometry::Positions
RulerGeometry::PositionsOf(const RichTextParagraphFormat::Attributes& paragraph) {
    Positions positions;
    positions.first = PointsToMm(paragraph.firstIndent);
    positions.others = PointsToMm(paragraph.firstIndent + paragraph.leftOffset);
    positions.right = PointsToMm(paragraph.rightIndent);
    for (int stop : paragraph.tabs)
        positions.tabs.append(PointsToMm(stop));
    return positions;
}

// The offset is taken between the two already rounded point values, so the first indent plus the
// offset lands exactly on the other lines' points: 10 mm gives 28 pt, 5 mm gives 14 pt, and the
// offset is -14.
RulerGeometry::Indents RulerGeometry::IndentsOf(const Positions& positions) {
    Indents indents;
    indents.firstIndent = MmToPoints(positions.first);
    indents.leftOffset = MmToPoints(positions.others) - indents.firstIndent;
    indents.rightIndent = MmToPoints(positions.right);
    for (int tab : positions.tabs)
        indents.tabs.append(MmToPoints(tab));
    return indents;
}

int RulerGeometry::FirstEdge(const RichTextParagraphFormat::Attributes& paragraph) const {
    return Left() + PointsToPx(paragraph.firstIndent) - kIndentHalf;
}

int RulerGeometry::OthersEdge(const RichTextParagraphFormat::Attributes& paragraph) const {
    return Left() + PointsToPx(paragraph.firstIndent + paragraph.leftOffset) - kIndentHalf;
}

// The right indent is counted inward from the scale's end.
int RulerGeometry::RightEdge(const RichTextParagraphFormat::Attributes& paragraph) const {
    return Left() + Width() - PointsToPx(paragraph.rightIndent) - kIndentHalf;
}

int RulerGeometry::TabEdge(int millimetres) const {
    return Left() + Px(millimetres) - kTabHalf;
}

// The centre may go from the margin to the right marker's left edge.
RulerGeometry::Limits RulerGeometry::FirstLimits(int rightMarkerEdge) const {
    return {Left(), rightMarkerEdge};
}

RulerGeometry::Limits RulerGeometry::OthersLimits(int rightMarkerEdge) const {
    return {Left(), rightMarkerEdge};
}

// The pair keeps its distance d: the first-line marker must stay within the margin and short
// of the right marker as well.
RulerGeometry::Limits RulerGeometry::PairLimits(int firstPosition, int othersPosition,
                                                int rightMarkerEdge) const {
    // The limits bound the other-lines marker's centre. When the first line lies right of the
    // other lines (d > 0), the upper limit shrinks by d's pixels. Otherwise the lower limit grows
    // by them, since Px(d) is then zero or negative: for d = -10 mm it is about Left() plus 10 mm
    // of pixels.
    const int d = firstPosition - othersPosition;
    return {d <= 0 ? Left() - Px(d) : Left(), d > 0 ? rightMarkerEdge - Px(d) : rightMarkerEdge};
}

// The right marker's centre stays half a marker right of the other two markers' centres and
// within the scale; its position is its centre's distance from the scale's end, so that it
// stays under the mouse.
RulerGeometry::Limits RulerGeometry::RightLimits(int firstPosition, int othersPosition) const {
    return {Left() + kIndentHalf + std::max(Px(firstPosition), Px(othersPosition)),
            Left() + Width()};
}

RulerGeometry::Limits RulerGeometry::TabLimits() const {
    // A tab may go half a marker past the scale's end.
    return {Left(), Left() + Width() + kTabHalf};
}

// The clamped centre is turned into whole millimetres from the margin, and the edge is rebuilt
// from those millimetres, not from c. The marker therefore jumps from millimetre to millimetre
// instead of following the mouse pixel by pixel.
RulerGeometry::Placement RulerGeometry::FromLeft(int c, Limits limits, int halfWidth) const {
    const int position = Mm(limits.Bound(c) - Left());
    return {position, Left() + Px(position) - halfWidth};
}

RulerGeometry::Placement RulerGeometry::DragFirst(int c, int rightMarkerEdge) const {
    return FromLeft(c, FirstLimits(rightMarkerEdge), kIndentHalf);
}

RulerGeometry::Placement RulerGeometry::DragOthers(int c, int rightMarkerEdge) const {
    return FromLeft(c, OthersLimits(rightMarkerEdge), kIndentHalf);
}

RulerGeometry::PairPlacement RulerGeometry::DragPair(int c, int firstPosition, int othersPosition,
                                                     int rightMarkerEdge) const {
    // Only the other-lines marker is clamped and snapped; the first-line marker follows at the
    // same distance in millimetres, so the distance survives every drag unchanged.
    const int d = firstPosition - othersPosition;
    PairPlacement pair;
    pair.others =
        FromLeft(c, PairLimits(firstPosition, othersPosition, rightMarkerEdge), kIndentHalf);
    pair.first.position = pair.others.position + d;
    pair.first.leftEdge = Left() + Px(pair.first.position) - kIndentHalf;
    return pair;
}

RulerGeometry::Placement RulerGeometry::DragRight(int c, int firstPosition,
                                                  int othersPosition) const {
    // The position is the clamped centre's distance back from the scale's end.
    const int position = Mm(Left() + Width() - RightLimits(firstPosition, othersPosition).Bound(c));
    return {position, Left() + Width() - Px(position) - kIndentHalf};
}

RulerGeometry::Placement RulerGeometry::DragTab(int c) const {
    return FromLeft(c, TabLimits(), kTabHalf);
}

// y counts from the marker's top, so a tab is kept while y is under 14 + 8 = 22, including any y
// above the marker. From 22 on it is dropped.
bool RulerGeometry::TabKept(int yInMarker) {
    return yInMarker < kTabMarkerHeight + kTabDropDistance;
}

// For a height of 13, the grip is y of 8 or more, the rectangular part of the other-lines marker.
bool RulerGeometry::IsPairGrip(int yInMarker, int markerHeight) {
    return yInMarker > markerHeight / 2 + 1;
}

int RulerGeometry::GuideFromLeft(int millimetres) const {
    return Left() + Px(millimetres);
}

int RulerGeometry::GuideFromRight(int millimetres) const {
    // The guide is measured back from the scale's end.
    return Left() + (Width() - Px(millimetres));
}
