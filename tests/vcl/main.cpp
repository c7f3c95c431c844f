// Component tests run on Qt's offscreen platform unless told otherwise.
#include "common/gui_test_start.h"

// Qt and fontconfig keep caches until the process ends; they are not ours.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

int main(int argc, char** argv) {
    StartGuiTests(argc, argv);
    return RUN_ALL_TESTS();
}
