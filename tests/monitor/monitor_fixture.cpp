/*
 * Prepares each monitor test. The record is emptied before the base fixture builds the main
 * window, then an event monitor is opened on Form1 over the record, the test waits until it is
 * exposed, and focus goes back to the main window. TearDown destroys the monitor before the base
 * fixture's TearDown, the reverse of SetUp. The helpers let the event loop settle or wait for
 * activation before the test reads or acts.
 */
#include "monitor_fixture.h"

#include "monitor/SourcePane.h"
#include "vcl/EventRecord.h"

#include <QTest>

namespace montest {

void MonitorTest::SetUp() {
    vcl::record::Clear();
    WindowTest::SetUp();
    // A fatal failure in the base SetUp leaves no usable Form1, so the monitor is not built on it.
    if (HasFatalFailure()) {
        return;
    }
    monitor = std::make_unique<monitor::EventMonitor>(Form1, monitor::RecordSource());
    monitor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(monitor.get()));
    ActivateMain();
}

void MonitorTest::TearDown() {
    // The monitor was built on Form1, so it goes first, while the form still exists.
    monitor.reset();
    WindowTest::TearDown();
}

QStringList MonitorTest::Entries() {
    wintest::Settle();
    return monitor->EntryTitles();
}

QString MonitorTest::MarkedLineText() const {
    return monitor->Source()->LineText(monitor->Source()->MarkedLine()).trimmed();
}

QString MonitorTest::CallerLineText() const {
    return monitor->Source()->LineText(monitor->Source()->CallerLine()).trimmed();
}

void MonitorTest::ActivateMonitor() {
    monitor->activateWindow();
    // Waits until the window really is active, so later input reaches the monitor and not the main
    // window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(monitor.get()));
}

void MonitorTest::ActivateMain() {
    QWidget* window = Form1->Handle()->window();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    wintest::Settle();
}

} // namespace montest
