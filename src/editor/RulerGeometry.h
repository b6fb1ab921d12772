#pragma once

#include "richtext/RichTextParagraphFormat.h"

#include <QList>

// The arithmetic of the paragraph ruler, apart from any widget: where the scale starts (L) and
// how wide it is (W) at a zoom and screen resolution, where the ticks, numbers and markers
// stand, how far each marker may be dragged, where a drag puts it and what a release writes to
// the paragraphs. Marker positions are whole millimetres: the first-line and other-lines
// markers and the tabs from the left margin, the right marker from the right margin. Every
// x is in the ruler's pixels; a marker is placed by its left edge.
class RulerGeometry {
public:
    static constexpr int kHeight = 28;
    static constexpr int kScaleTop = 6;
    static constexpr int kScaleHeight = 14;
    static constexpr int kIndentMarkerWidth = 10;
    static constexpr int kTabMarkerWidth = 12;
    static constexpr int kTabMarkerHeight = 14;
    // A tab marker dragged this far below its bottom edge is taken off the ruler.
    static constexpr int kTabDropDistance = 8;

    struct Limits {
        int lower = 0;
        int upper = 0;
        int Bound(int x) const;
    };
    struct Placement {
        int position = 0; // millimetres
        int leftEdge = 0; // pixels
    };
    struct PairPlacement {
        Placement others;
        Placement first;
    };
    struct Positions {
        int first = 0;
        int others = 0;
        int right = 0;
        QList<int> tabs;
    };
    struct Number {
        int centimetres = 0;
        int x = 0; // its centre, from the scale's start
    };
    // What a release writes, in whole points.
    struct Indents {
        int firstIndent = 0;
        int leftOffset = 0;
        int rightIndent = 0;
        QList<int> tabs;
    };

    void SetZoom(int percent) { m_zoom = percent; }
    void SetPpi(double ppi) { m_ppi = ppi; }
    void SetInset(int pixels) { m_inset = pixels; }
    void SetRulerWidth(int pixels) { m_rulerWidth = pixels; }
    void SetScrollBarWidth(int pixels) { m_scrollBarWidth = pixels; }
    int Zoom() const { return m_zoom; }
    double Ppi() const { return m_ppi; }

    // The scale's left margin (the ruler's origin) and width.
    int Left() const;
    int Width() const;

    int Px(double millimetres) const;
    int Mm(double pixels) const;
    int PointsToPx(double points) const;
    static int PointsToMm(double points);
    static int MmToPoints(double millimetres);

    // Ticks and centimetre numbers, from the scale's start.
    QList<int> Ticks() const;
    QList<Number> Numbers() const;

    static Positions PositionsOf(const RichTextParagraphFormat::Attributes& paragraph);
    static Indents IndentsOf(const Positions& positions);

    // Left edges of the markers of a paragraph as it is shown (indents in points).
    int FirstEdge(const RichTextParagraphFormat::Attributes& paragraph) const;
    int OthersEdge(const RichTextParagraphFormat::Attributes& paragraph) const;
    int RightEdge(const RichTextParagraphFormat::Attributes& paragraph) const;
    int TabEdge(int millimetres) const;

    // How far the centre of each marker may go.
    Limits FirstLimits(int rightMarkerEdge) const;
    Limits OthersLimits(int rightMarkerEdge) const;
    Limits PairLimits(int firstPosition, int othersPosition, int rightMarkerEdge) const;
    Limits RightLimits(int firstPosition, int othersPosition) const;
    Limits TabLimits() const;

    // Where a marker goes when the mouse asks for its centre at c.
    Placement DragFirst(int c, int rightMarkerEdge) const;
    Placement DragOthers(int c, int rightMarkerEdge) const;
    PairPlacement DragPair(int c, int firstPosition, int othersPosition, int rightMarkerEdge) const;
    Placement DragRight(int c, int firstPosition, int othersPosition) const;
    Placement DragTab(int c) const;
    // Whether a tab marker stays on the ruler with the mouse at y within it.
    static bool TabKept(int yInMarker);
    // A press in the lower part of the other-lines marker drags the first-line marker along.
    static bool IsPairGrip(int yInMarker, int markerHeight);

    // The guide line's x for a position from the left or from the right margin.
    int GuideFromLeft(int millimetres) const;
    int GuideFromRight(int millimetres) const;

private:
    Placement FromLeft(int c, Limits limits, int halfWidth) const;

    int m_zoom = 100;
    double m_ppi = 96.0;
    int m_inset = 16;
    int m_rulerWidth = 0;
    int m_scrollBarWidth = 0;
};
