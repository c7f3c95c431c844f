// A test that crashes on Windows says so. There stdout into a pipe is
// buffered until exit, so a crash would lose everything the test printed,
// and Wine, quiet as the tests run it, prints nothing of the crash itself.
#pragma once

#ifdef _WIN32
#include <csignal>
#include <cstdio>
#include <windows.h>

namespace crash_report {

inline LONG WINAPI Print(EXCEPTION_POINTERS* info) {
    std::fprintf(stderr, "crashed: exception 0x%08lx at %p\n",
                 static_cast<unsigned long>(info->ExceptionRecord->ExceptionCode),
                 info->ExceptionRecord->ExceptionAddress);
    std::fflush(stderr);
    return EXCEPTION_CONTINUE_SEARCH;
}

// Qt's fatal errors end in abort(), which says nothing of itself.
inline void PrintAbort(int) {
    std::fputs("crashed: aborted\n", stderr);
    std::fflush(stderr);
}

} // namespace crash_report

inline void ReportCrashes() {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    SetUnhandledExceptionFilter(crash_report::Print);
    std::signal(SIGABRT, crash_report::PrintAbort);
}
#else
inline void ReportCrashes() {}
#endif
