/*
 * Keeps one application-wide event filter, made and installed by Keys() on first use, that maps
 * unmodified function keys to the windows registered through AddToolWindow. A bound key press is
 * claimed before the focused control sees it. The window is fetched through its callback at that
 * moment. The key brings that window forward or, when it is already active, hands activation back
 * to the main form. A start option on the command line queues the same bringing forward for when
 * the event loop runs.
 */
#include "app/ToolWindows.h"

#include "app/CommandLine.h"
#include "vcl/TApplication.h"
#include "vcl/TForm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <vector>

namespace app {
namespace {

// One binding: the key code compared with QKeyEvent::key(), and the callback that yields the
// window's top-level widget, or null when there is nothing to show.
struct ToolWindow {
    int key;
    std::function<QWidget*()> window;
};

// Showing alone can leave a window behind others or inactive; raising and activating make it the
// front, focused window.
void BringForward(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

// One filter on the application for every bound key: it sees a key before
// the focused control does, in whichever of the program's windows.
class FunctionKeys : public QObject {
public:
    std::vector<ToolWindow> windows;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keys with any modifier, and every key while a modal box is up, pass on to the focused
        // control unchanged.
        if (key->modifiers() != Qt::NoModifier || QApplication::activeModalWidget() != nullptr) {
            return false;
        }
        for (ToolWindow& tool : windows) {
            if (tool.key == key->key()) {
                // An auto-repeat of a bound key is still swallowed but toggles nothing, so holding
                // the key does not flip between the windows.
                if (!key->isAutoRepeat()) {
                    Toggle(tool);
                }
                return true;
            }
        }
        return false;
    }

private:
    static void Toggle(ToolWindow& tool) {
        QWidget* window = tool.window();
        TForm* main = Application->MainForm();
        if (window == nullptr) {
            return;
        }
        // With no main form, the key pressed on the active tool window just brings that window
        // forward again.
        if (window->isActiveWindow() && main != nullptr) {
            BringForward(main->Handle()->window());
        } else {
            BringForward(window);
        }
    }
};

// The filter is made and installed on qApp at the first call, so that call needs the application
// object to exist; no code here deletes it.
FunctionKeys& Keys() {
    static auto* keys = [] {
        auto* filter = new FunctionKeys;
        qApp->installEventFilter(filter);
        return filter;
    }();
    return *keys;
}

} // namespace

void AddToolWindow(int key, std::string_view startOption, std::function<QWidget*()> window) {
    Keys().windows.push_back({key, window});
    if (StartOptionGiven(startOption)) {
        // Queued, so that it runs once the loop has shown the main form.
        QTimer::singleShot(0, qApp, [window] {
            if (QWidget* widget = window()) {
                BringForward(widget);
            }
        });
    }
}

} // namespace app
