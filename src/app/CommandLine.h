// The program's command line. Qt takes its own options (-platform, -style,
// ...) from it; the program has no options of its own, only --help and
// --version, which print and end the process, so that a launcher or a script
// can ask without a window opening.
#pragma once

namespace vcl {

// Reads the command line before the toolkit starts for real, on a platform
// that needs no display, so that help, version and errors are answered
// anywhere: prints help or version and ends the process with 0, or names
// what it does not know and ends it with 2. Returns only when the program is
// to start normally; argv is left as it was.
void CheckCommandLine(int argc, char** argv);

// True when the command line (Qt's -style) or the environment
// (QT_STYLE_OVERRIDE) chooses a widget style. Read it before Qt takes its
// options out of argv.
bool ChoosesStyle(int argc, char** argv);

} // namespace vcl
