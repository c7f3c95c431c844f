// The analysis window's tests share one application object, started once,
// as the program starts it.
#include "common/crash_report.h"
#include "quendrel.h"
#include "vcl/detail/EventTrace.h"

#include <QtGlobal>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ReportCrashes();
    ::testing::InitGoogleTest(&argc, argv);
    if (!::testing::GTEST_FLAG(list_tests)) {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        vcl::SetEventsLogName("quendrel.events"); // as the program names it
        Application->Initialize();
    }
    return RUN_ALL_TESTS();
}
