// The window tests share one application object, started once, as the
// program starts it.
#include "analyse.h"
#include "common/gui_test_start.h"
#include "quendrel.h"
#include "window_fixture.h"

#include <QCoreApplication>
#include <QTest>
#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
    if (StartGuiTests(argc, argv)) {
        // The same tests with the analysis window open beside the main one:
        // nothing of the main window may change for it. The main form is
        // made first, as in the program, and each test makes its own anew.
        for (int i = 1; i < argc; ++i) {
            if (std::string_view(argv[i]) == "--with-analysis-window") {
                Application->CreateForm(Form1);
                Form1->Show();
                Application->CreateForm(Form2);
                Form2->Show();
                // Its first paints done before the tests begin.
                if (!QTest::qWaitForWindowExposed(Form2->Handle())) {
                    std::fprintf(stderr, "the analysis window never showed\n");
                    return 1;
                }
                QCoreApplication::processEvents();
                delete Form1;
                Form1 = nullptr;
                wintest::ExpectOpenThroughout(Form2->Handle()->window());
            }
        }
    }
    return RUN_ALL_TESTS();
}
