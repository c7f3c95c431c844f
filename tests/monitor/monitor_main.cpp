// The monitor's tests share one application object, started as the program
// starts it, on the offscreen platform unless told otherwise.
#include "common/crash_report.h"
#include "quendrel.h"

#include <QtGlobal>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ReportCrashes();
    ::testing::InitGoogleTest(&argc, argv);
    if (!::testing::GTEST_FLAG(list_tests)) {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        Application->Initialize();
    }
    return RUN_ALL_TESTS();
}
