// The monitor's tests share one application object, started as the program
// starts it, on the offscreen platform unless told otherwise.
#include "common/gui_test_start.h"

int main(int argc, char** argv) {
    StartGuiTests(argc, argv);
    return RUN_ALL_TESTS();
}
