/*
 * Gives each window test a freshly created and shown Form1, with the unit's stored texts and
 * lengths reset, and deletes it afterwards. If QUENDREL_TESTS_WITH_MONITOR is set, the event
 * monitor is shown beside the window as well. A single process-wide KeptOpen record lets main
 * require that the analysis window stays visible through every test.
 */
#include "window_fixture.h"

#include "monitor/EventMonitor.h"

#include <QPointer>
#include <QTest>

namespace wintest {
namespace {

struct KeptOpen {
    bool expected = false;
    QPointer<QWidget> window;
};

KeptOpen& AnalysisWindow() {
    static KeptOpen kept;
    return kept;
}

} // namespace

void ExpectOpenThroughout(QWidget* analysisWindow) {
    // A null window or a closed one makes every later TearDown fail.
    AnalysisWindow() = {true, analysisWindow};
}

void WindowTest::SetUp() {
    InputText.clear();
    OutputText.clear();
    CleanText.clear();
    InputLength = 0;
    CleanLength = 0;
    // The texts are reset before the form is created, so a new form starts from the start values.
    Application->CreateForm(Form1);
    ASSERT_NE(Form1, nullptr);
    Form1->Show();
    // The same tests with the event monitor open beside the window: it must
    // change nothing there.
    if (qEnvironmentVariableIsSet("QUENDREL_TESTS_WITH_MONITOR")) {
        QWidget* monitor = monitor::EventMonitorOf(*Form1);
        monitor->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(monitor));
    }
    QWidget* window = Form1->Handle()->window();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    Settle();
}

void WindowTest::TearDown() {
    if (const KeptOpen& kept = AnalysisWindow(); kept.expected) {
        EXPECT_TRUE(kept.window != nullptr && kept.window->isVisible())
            << "the analysis window is no longer open";
    }
    // Form1 is reset to null so no later code reaches a deleted form. Settle then delivers the
    // events that the deletion posted.
    delete Form1;
    Form1 = nullptr;
    Settle();
}

} // namespace wintest
