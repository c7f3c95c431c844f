// Where a window opens: at its designed place when the screen's available
// area holds it there, else moved just as far as needed to be wholly
// visible. Where the window is wider or taller than the area, its left or
// top edge goes to the area's edge, so the title bar and the start of the
// work stay reachable. The window's size never changes.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;

namespace vcl {

// The one clamp of every placement, along one axis: where a span of
// `length` starts inside the area [areaStart, areaStart + areaLength), as
// close to `preferred` as the area allows. A span longer than the area
// starts at the area's start.
int SpanStartWithin(int preferred, int length, int areaStart, int areaLength);

// The top-left corner for a window whose outer frame is `frame` at its
// designed place, on a screen whose available area is `available`.
QPoint FitOnScreen(const QRect& frame, const QRect& available);

// The frame that window systems usually draw around a window: used until
// the real one is known, which on X11 is only after the window is shown.
inline constexpr QMargins UsualFrame{8, 30, 8, 8};

// The frame around a top-level window: its own once the window system has
// told it, else UsualFrame.
QMargins FrameMargins(const QWidget* window);

// Where a top-level window whose frame's top-left is designed to be at
// `designed` goes on the available area of the screen there (or of the
// primary screen).
QPoint PlaceOnScreen(const QWidget* window, const QPoint& designed);

// The scale factor for a window whose outer frame is `frame` at the designed
// 96 dots per inch, on a screen that scales by `factor` and offers
// `available` device pixels: `factor` when the scaled frame fits or the
// factor is 1 or below, else the largest whole factor below it that fits,
// and 1 at the least. Whole factors keep the layout's proportions and its
// one-pixel lines exact, and 1 is the layout as designed.
double FittingScale(QSize frame, QSize available, double factor);

// Lowers the scale factor of the screen where the window is designed to open
// to FittingScale, so that the whole window can be reached there. Only
// before any of our windows is shown on that screen: it changes the scale
// of everything the program shows there. Returns the factor now in force.
double FitScaleToScreen(const QWidget* window, const QPoint& designed);

} // namespace vcl
