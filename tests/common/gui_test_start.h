// How every suite of window and component tests starts: crash reports on,
// GoogleTest's flags read, the event log named as the program names it,
// and, unless the tests are only being listed (which must work where no
// display exists), the toolkit started as the program starts it, on Qt's
// offscreen platform unless told otherwise.
#pragma once

#include "common/crash_report.h"
#include "vcl/TApplication.h"
#include "vcl/detail/EventTrace.h"

#include <QtGlobal>
#include <gtest/gtest.h>

// True when the tests are to run (the toolkit is started), false when they
// are only listed.
inline bool StartGuiTests(int& argc, char** argv) {
    ReportCrashes();
    ::testing::InitGoogleTest(&argc, argv);
    vcl::SetEventsLogName("quendrel.events");
    if (::testing::GTEST_FLAG(list_tests)) {
        return false;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    Application->Initialize();
    return true;
}
