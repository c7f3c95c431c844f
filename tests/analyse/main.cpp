// The analysis window's tests share one application object, started once,
// as the program starts it.
#include "common/gui_test_start.h"

int main(int argc, char** argv) {
    StartGuiTests(argc, argv);
    return RUN_ALL_TESTS();
}
