// Windows beside the main one open by their function key or start option;
// the key pressed again in such a window goes back to the main window. Each
// case starts the program's toolkit in a child process with its own command
// line and reports what it saw.
#include "app/ToolWindows.h"
#include "started_program.h"
#include "vcl/TApplication.h"
#include "vcl/TForm.h"

#include <QApplication>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Which of main (M), analysis (A) and monitor (E) are visible, and which is
// active: "visible=MA active=A".
std::string Seen(TForm* main, QWidget* analysis, QWidget* monitor) {
    std::string visible, active;
    const std::pair<char, QWidget*> windows[] = {
        {'M', main->Handle()->window()}, {'A', analysis}, {'E', monitor}};
    for (const auto& [letter, window] : windows) {
        if (window->isVisible()) {
            visible += letter;
        }
        if (window->isActiveWindow()) {
            active += letter;
        }
    }
    return "visible=" + visible + " active=" + active;
}

[[noreturn]] void StartAndPress(std::vector<std::string> arguments, std::vector<int> keys) {
    StartAsTheProgramDoesWith(std::move(arguments));

    TForm* main = nullptr;
    Application->CreateForm(main);
    main->SetClientSize(300, 200);
    auto analysis = std::make_unique<QWidget>();
    auto monitor = std::make_unique<QWidget>();
    int analysisMade = 0;
    app::AddToolWindow(Qt::Key_F11, "--analyse", [&] {
        ++analysisMade;
        return analysis.get();
    });
    app::AddToolWindow(Qt::Key_F12, "--ereignisse", [&] { return monitor.get(); });
    main->Show();
    QApplication::setActiveWindow(main->Handle()->window());
    QApplication::processEvents();

    std::string report = "start " + Seen(main, analysis.get(), monitor.get());
    for (const int key : keys) {
        QWidget* target = QApplication::activeWindow();
        QTest::keyClick(target != nullptr ? target : main->Handle(), static_cast<Qt::Key>(key));
        QApplication::processEvents();
        report += " | " + Seen(main, analysis.get(), monitor.get());
    }
    std::fprintf(stderr, "%s made=%d\n", report.c_str(), analysisMade > 0 ? 1 : 0);
    std::exit(0);
}

struct ToolWindowCase {
    std::vector<std::string> arguments;
    std::vector<int> keys;
    const char* report; // a regular expression on the child's report
};

TEST(ToolWindowsTest, FunctionKeysAndStartOptionsOpenTheirWindowsBesideTheMainOne) {
    const ToolWindowCase cases[] = {
        // Nothing asked for: only the main window, and the analysis window
        // is not even made.
        {{}, {}, "start visible=M active=M made=0"},
        {{"--analyse"}, {}, "start visible=MA active=A made=1"},
        {{"--ereignisse"}, {}, "start visible=ME active=E made=0"},
        // The key opens its window; the same key in it goes back; the other
        // key opens the other one.
        {{},
         {Qt::Key_F12, Qt::Key_F12, Qt::Key_F11, Qt::Key_F12},
         "start visible=M active=M \\| visible=ME active=E \\| visible=ME active=M \\| "
         "visible=MAE active=A \\| visible=MAE active=E made=1"},
        // Other keys do nothing here.
        {{},
         {Qt::Key_F10, Qt::Key_A},
         "start visible=M active=M \\| visible=M active=M \\| "
         "visible=M active=M made=0"},
    };
    for (const ToolWindowCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        EXPECT_EXIT(StartAndPress(c.arguments, c.keys), ::testing::ExitedWithCode(0), c.report);
    }
}

} // namespace
