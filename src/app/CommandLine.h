// The program's command line. Qt takes its own options (-platform, -style,
// -display, ...) from it; the program has no options of its own, only --help
// and --version, which print and end the process, so that a launcher or a
// script can ask without a window opening.
#pragma once

namespace app {

// Reads the command line before the toolkit starts for real, on a platform
// that needs no display, so that help, version and errors are answered
// anywhere: prints help or version and ends the process with 0, or names
// what it does not know and ends it with 2. Returns only when the program is
// to start normally; argv is left as it was, for Qt to read.
void CheckCommandLine(int argc, char** argv);

} // namespace app
