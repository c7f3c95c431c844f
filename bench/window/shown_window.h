// Starts the program's window for a benchmark, on the offscreen platform
// unless the caller chose another, and waits until it is shown.
#pragma once

#include "quendrel.h"

#include <QTest>
#include <QWidget>
#include <cstdio>

inline QWidget* ShowMainWindow() {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    Application->Initialize();
    Application->CreateForm(Form1);
    Form1->Show();
    QWidget* window = Form1->Handle()->window();
    if (!QTest::qWaitForWindowExposed(window)) {
        std::fprintf(stderr, "the window never appeared\n");
        return nullptr;
    }
    return window;
}
