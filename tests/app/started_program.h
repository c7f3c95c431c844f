// Starts the toolkit as the program does, once for the whole test program.
// The name in argv is not the program's, so that a test can tell that the
// program names itself.
#pragma once

#include "app/ProgramStart.h"

#include <string>
#include <utility>
#include <vector>

inline void StartAsTheProgramDoes() {
    static int argc = 1;
    static char name[] = "app_tests";
    static char* argv[] = {name, nullptr};
    app::Start(argc, argv);
}

// Starts as the program does with `arguments` after the name, in a child
// process that ends after its test (Qt keeps argc and argv for the life of
// the process). Returns what of the arguments Qt left for the program.
inline std::vector<std::string> StartAsTheProgramDoesWith(std::vector<std::string> arguments) {
    static std::vector<std::string> kept;
    static std::vector<char*> argv;
    static int argc = 0;
    kept = std::move(arguments);
    kept.insert(kept.begin(), "app_tests");
    argv.clear();
    for (std::string& argument : kept) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    argc = static_cast<int>(kept.size());
    app::Start(argc, argv.data());
    return {argv.begin() + 1, argv.begin() + argc};
}
