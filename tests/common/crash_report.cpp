/*
 * On Windows, unbuffers stdout and prints a one-line crash note to stderr for unhandled exceptions
 * and for abort(); elsewhere ReportCrashes does nothing.
 */
#include "crash_report.h"

#ifdef _WIN32
#include <csignal>
#include <cstdio>
#include <windows.h>

namespace {

LONG WINAPI PrintException(EXCEPTION_POINTERS* info) {
    std::fprintf(stderr, "crashed: exception 0x%08lx at %p\n",
                 static_cast<unsigned long>(info->ExceptionRecord->ExceptionCode),
                 info->ExceptionRecord->ExceptionAddress);
    std::fflush(stderr);
    // Continuing the search lets the crash end the process as it would have without the filter,
    // once the note is out.
    return EXCEPTION_CONTINUE_SEARCH;
}

// Qt's fatal errors end in abort(), which says nothing of itself.
void PrintAbort(int) {
    std::fputs("crashed: aborted\n", stderr);
    std::fflush(stderr);
}

} // namespace

void ReportCrashes() {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    SetUnhandledExceptionFilter(PrintException);
    std::signal(SIGABRT, PrintAbort);
}
#else
void ReportCrashes() {}
#endif
