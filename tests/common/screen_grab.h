// For the screenshot programs on the real X11 platform: settling the event
// loop, grabbing what the X server shows once it holds still, activating a
// window, and the program's start with its main window shown.
#pragma once

#include "quendrel.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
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

// The program started as it starts, on the X11 platform: its main window
// once the X server shows it, with `activate` also made the active window.
// Null, having said why, when the platform is not X11 or the window never
// appears.
inline QWidget* ShowMainWindowOnX11(bool activate) {
    Application->Initialize();
    if (QGuiApplication::platformName() != "xcb") {
        std::fprintf(stderr, "needs the X11 platform, runs on '%s'\n",
                     qPrintable(QGuiApplication::platformName()));
        return nullptr;
    }
    Application->CreateForm(Form1);
    Form1->Show();
    QWidget* main = Form1->Handle()->window();
    if (!QTest::qWaitForWindowExposed(main, 10000) || (activate && !Activate(main))) {
        std::fprintf(stderr, "the main window never appeared\n");
        return nullptr;
    }
    return main;
}

} // namespace screen_grab
