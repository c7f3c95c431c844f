// The program's start can happen once per process: tests that need the
// toolkit share one start (started_program.h); tests of other command lines
// start it in a child process of their own.
#include "common/crash_report.h"
#include <gtest/gtest.h>

// Qt and fontconfig keep caches until the process ends; they are not ours.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

int main(int argc, char** argv) {
    ReportCrashes();
    ::testing::InitGoogleTest(&argc, argv);
    // A child runs this program afresh, so that it starts the toolkit with
    // its own command line, not a copy of one already started.
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    return RUN_ALL_TESTS();
}
