// Where the event monitor opens: beside the main window, never over it when
// the screen has room, and always wholly on the screen.
#pragma once

#include <QRect>
#include <QSize>

namespace monitor {

// The monitor's outer frame, given the main window's outer frame and the
// screen's available area. Tried in turn: the strip below the main window,
// the strip to its right, to its left, above it; the first that holds at
// least `least` takes the monitor, as large as `wanted` allows and lined up
// with the main window's edge. Where no strip is large enough (a small
// screen), the monitor keeps its size as far as the screen allows and sits
// in the screen's bottom-right corner, over part of the main window.
QRect PlaceBeside(const QRect& mainFrame, const QRect& available, QSize wanted, QSize least);

} // namespace monitor
