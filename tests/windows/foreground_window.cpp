// Prints the title of the window Windows holds in the foreground, the one a
// person's keys go to. The Windows smoke test asks it where the focus is:
// under Wine without a window manager the X server's focus stays where the
// test put it and says nothing of which window Windows has activated.
// Exit code 1 when no window is in the foreground.
#include <windows.h>

#include <cstdio>
#include <string>

int main() {
    HWND window = GetForegroundWindow();
    if (window == nullptr) {
        return 1;
    }
    std::wstring title(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    const int length = GetWindowTextW(window, title.data(), static_cast<int>(title.size()));
    title.resize(static_cast<std::size_t>(length));
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, title.data(), length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, title.data(), length, utf8.data(), bytes, nullptr, nullptr);
    std::printf("%s\n", utf8.c_str());
    return 0;
}
