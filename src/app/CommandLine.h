// The program's command line. Qt takes its own options (-platform, -style,
// -display, ...) from it. The program's own are --help and --version, which
// print and end the process, so that a launcher or a script can ask without a
// window opening, and the start options that open a window beside the main
// one (--analyse, --ereignisse).
#pragma once

#include <string_view>

namespace app {

// Whether the start option (its name with the dashes, "--analyse") was on
// the command line that CheckCommandLine read.
bool StartOptionGiven(std::string_view option);

// Reads the command line before the toolkit starts for real, on a platform
// that needs no display, so that help, version and errors are answered
// anywhere: prints help or version and ends the process with 0, or names
// what it does not know and ends it with 2. Returns only when the program is
// to start normally; argv is left as it was, for Qt to read.
void CheckCommandLine(int argc, char** argv);

} // namespace app
