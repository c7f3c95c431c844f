// A test program that crashes on Windows says so: there stdout into a pipe
// is buffered until exit, so a crash would lose everything the test
// printed, and Wine, quiet as the tests run it, prints nothing of the crash
// itself. Elsewhere this does nothing. Called first in main.
#pragma once

void ReportCrashes();
