// Component tests run on Qt's offscreen platform unless told otherwise.
#include "common/crash_report.h"
#include "vcl/TApplication.h"
#include "vcl/detail/EventTrace.h"

#include <QByteArray>
#include <gtest/gtest.h>

// Qt and fontconfig keep caches until the process ends; they are not ours.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ReportCrashes();
    ::testing::InitGoogleTest(&argc, argv);
    vcl::SetEventsLogName("quendrel.events"); // as the program names it
    Application->Initialize();
    return RUN_ALL_TESTS();
}
