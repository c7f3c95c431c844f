// The window tests share one application object, started once, as the
// program starts it.
#include "quendrel.h"
#include "vcl/detail/EventTrace.h"

#include <QtGlobal>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    vcl::SetEventsLogName("quendrel.events"); // as the program names it
    // Listing the tests must work where no display exists, so the toolkit is
    // started only to run them.
    if (!::testing::GTEST_FLAG(list_tests)) {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        Application->Initialize();
    }
    return RUN_ALL_TESTS();
}
