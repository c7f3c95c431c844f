// For the screenshot programs on the real X11 platform: settling the event
// loop, grabbing what the X server shows once it holds still, activating a
// window.
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <utility>

namespace screen_grab {

// Hands the event loop what a handler left queued: held-back displays,
// announcements, paints.
inline void Settle() {
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
}

// What the X server shows, once it holds still: grabbed until two grabs in
// a row agree, since paints reach the server in their own time.
inline QImage Steady(const std::function<QImage()>& grab) {
    QImage now = grab();
    QImage last;
    const bool steady = QTest::qWaitFor(
        [&] {
            Settle();
            last = std::exchange(now, grab());
            return now == last;
        },
        10000);
    if (!steady) {
        std::fprintf(stderr, "the screen did not hold still\n");
    }
    return now;
}

inline bool Activate(QWidget* window) {
    window->raise();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window, 5000);
}

} // namespace screen_grab
