#include "vcl/detail/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <QtGui/qpa/qplatformscreen.h>
#include <algorithm>
#include <cmath>

namespace vcl {

namespace {

bool FitsAt(QSize frame, QSize available, double factor) {
    return std::ceil(frame.width() * factor) <= available.width() &&
           std::ceil(frame.height() * factor) <= available.height();
}

QScreen* ScreenAt(const QPoint& designed) {
    QScreen* screen = QGuiApplication::screenAt(designed);
    return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

} // namespace

int SpanStartWithin(int preferred, int length, int areaStart, int areaLength) {
    // Keep the start, else pull the far end back inside, but never past the near edge.
    return std::clamp(preferred, areaStart, areaStart + std::max(0, areaLength - length));
}

QPoint FitOnScreen(const QRect& frame, const QRect& available) {
    return {SpanStartWithin(frame.x(), frame.width(), available.x(), available.width()),
            SpanStartWithin(frame.y(), frame.height(), available.y(), available.height())};
}

QMargins FrameMargins(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    const QMargins known = handle != nullptr ? handle->frameMargins() : QMargins();
    return known.isNull() ? UsualFrame : known;
}

QPoint PlaceOnScreen(const QWidget* window, const QPoint& designed) {
    QScreen* screen = ScreenAt(designed);
    if (screen == nullptr) {
        return designed;
    }
    const QRect frame(designed, window->size().grownBy(FrameMargins(window)));
    return FitOnScreen(frame, screen->availableGeometry());
}

double FittingScale(QSize frame, QSize available, double factor) {
    // Only ever lowered: a factor of 1 or below is the user's to choose.
    if (!(factor > 1.0) || FitsAt(frame, available, factor)) {
        return factor;
    }
    // A whole factor already too large steps down by one.
    double whole = std::floor(factor);
    if (whole == factor) {
        whole -= 1.0;
    }
    for (; whole > 1.0; whole -= 1.0) {
        if (FitsAt(frame, available, whole)) {
            return whole;
        }
    }
    return 1.0;
}

double FitScaleToScreen(const QWidget* window, const QPoint& designed) {
    QScreen* screen = ScreenAt(designed);
    if (screen == nullptr || screen->handle() == nullptr) {
        return 1.0;
    }
    // The factor in force there: the platform's for the screen's DPI times
    // any global one the user set (QT_SCALE_FACTOR).
    const double factor = QHighDpiScaling::factor(screen);
    if (!(factor > 1.0)) {
        return factor;
    }
    const QSize frame = window->size().grownBy(FrameMargins(window));
    const double fitting =
        FittingScale(frame, screen->handle()->availableGeometry().size(), factor);
    if (fitting == factor) {
        return factor;
    }
    // A screen's own factor is multiplied by the global one. Qt heeds screen
    // factors only once one of them differed from 1, and 1 is the usual
    // answer here (a platform factor of 1.25 brought back to the designed
    // size): a first, passing factor of 2 makes it heed the one that counts.
    const double global = QHighDpiScaling::factor(static_cast<const QPlatformScreen*>(nullptr));
    if (!(global > 0.0)) {
        return factor; // a QT_SCALE_FACTOR of 0 or worse: nothing sound to scale by
    }
    QHighDpiScaling::setScreenFactor(screen, 2.0);
    QHighDpiScaling::setScreenFactor(screen, fitting / global);
    return QHighDpiScaling::factor(screen);
}

} // namespace vcl
