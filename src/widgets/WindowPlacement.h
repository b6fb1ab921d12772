#pragma once

#include <QList>
#include <QRect>

// Stored window positions come from other monitor set-ups: a window must never open where no
// screen shows it.
namespace WindowPlacement {
// The window's rectangle moved (and shrunk when larger) onto the screen that shows most of
// it, or onto the first screen when none shows any of it. Unchanged when it fits already.
QRect OntoScreen(const QRect& window, const QList<QRect>& screens);
} // namespace WindowPlacement
