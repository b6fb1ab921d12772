/*
 * Picks, among screen rectangles, the one sharing the most area with a window, then shrinks and
 * shifts the window to lie inside it.
 */
#include "widgets/WindowPlacement.h"

#include <algorithm>

namespace WindowPlacement {

namespace {
qint64 Area(const QRect& rect) {
    // An empty intersection counts as 0; qint64 keeps the product of width and height from
    // overflowing int.
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}
} // namespace

QRect OntoScreen(const QRect& window, const QList<QRect>& screens) {
    if (screens.isEmpty())
        return window;
    const QRect* best = &screens.first();
    qint64 bestArea = 0;
    for (const QRect& screen : screens) {
        const qint64 area = Area(screen.intersected(window));
        if (area > bestArea) {
            best = &screen;
            bestArea = area;
        }
    }
    const QRect& screen = *best;
    QRect placed(window.topLeft(), window.size().boundedTo(screen.size()));
    // With no overlap, best is still the first screen, and the window is centred on it before the
    // clamping.
    if (bestArea == 0)
        placed.moveCenter(screen.center());
    // The upper bound keeps the right edge on screen: for a screen spanning 0..1919 and a width of
    // 800, left is at most 1120. boundedTo makes the width at most the screen's, so the bounds
    // never cross.
    placed.moveLeft(std::clamp(placed.left(), screen.left(), screen.right() - placed.width() + 1));
    placed.moveTop(std::clamp(placed.top(), screen.top(), screen.bottom() - placed.height() + 1));
    return placed;
}

} // namespace WindowPlacement
