#include "vcl/detail/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace vcl {

namespace {

// One axis: keep the start, else pull the far end back inside, but never
// past the near edge.
int Fit(int start, int length, int areaStart, int areaLength) {
    const int areaEnd = areaStart + areaLength;
    if (start + length > areaEnd) {
        start = areaEnd - length;
    }
    return start < areaStart ? areaStart : start;
}

QMargins FrameOf(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    const QMargins known = handle != nullptr ? handle->frameMargins() : QMargins();
    return known.isNull() ? UsualFrame : known;
}

} // namespace

QPoint FitOnScreen(const QRect& frame, const QRect& available) {
    return {Fit(frame.x(), frame.width(), available.x(), available.width()),
            Fit(frame.y(), frame.height(), available.y(), available.height())};
}

QPoint PlaceOnScreen(const QWidget* window, const QPoint& designed) {
    QScreen* screen = QGuiApplication::screenAt(designed);
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return designed;
    }
    const QRect frame(designed, window->size().grownBy(FrameOf(window)));
    return FitOnScreen(frame, screen->availableGeometry());
}

} // namespace vcl
