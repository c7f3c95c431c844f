// Windows beside the main one (the analysis window, the event monitor) are
// opened by a function key or a start option, never by a control of the main
// window, so that the main window stays exactly as it is.
#pragma once

#include <QWidget>
#include <functional>
#include <string_view>

namespace app {

// Binds a function key to a window beside the main form. The key, pressed in
// any of the program's windows while no modal box is up, shows that window
// and brings it forward; pressed while that window is active, it brings the
// main form forward again. window() gives the window's top-level widget and
// is called on first use. When startOption ("--analyse") was on the command
// line, the window opens as soon as the event loop runs, after the main form
// has shown.
void AddToolWindow(int key, std::string_view startOption, std::function<QWidget*()> window);

} // namespace app
