// Starts the toolkit as the program does, once for the whole test program.
// The name in argv is not the program's, so that a test can tell that the
// program names itself.
#pragma once

#include "app/ProgramStart.h"

inline void StartAsTheProgramDoes() {
    static int argc = 1;
    static char name[] = "app_tests";
    static char* argv[] = {name, nullptr};
    app::Start(argc, argv);
}
