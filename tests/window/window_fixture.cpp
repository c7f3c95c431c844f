#include "window_fixture.h"

#include <QTest>

namespace wintest {

void WindowTest::SetUp() {
    InputText.clear();
    OutputText.clear();
    CleanText.clear();
    InputLength = 0;
    CleanLength = 0;
    Application->CreateForm(Form1);
    ASSERT_NE(Form1, nullptr);
    Form1->Show();
    QWidget* window = Form1->Handle()->window();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    Settle();
}

void WindowTest::TearDown() {
    delete Form1;
    Form1 = nullptr;
    Settle();
}

} // namespace wintest
