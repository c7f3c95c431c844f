// How the program starts the toolkit: answers --help and --version, refuses
// what it does not know, and then starts Qt with the real command line and
// the program's own name, icon and German texts.
#pragma once

namespace app {

// Ends the process for --help, --version (0) or a command line it cannot use
// (2); otherwise returns with the toolkit running, Qt's own options applied,
// so that Application->Initialize() afterwards finds it started.
void Start(int& argc, char** argv);

} // namespace app
