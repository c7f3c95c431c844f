// A fresh main window for each test, as the window tests have it, with the
// event monitor open beside it on an emptied record.
#pragma once

#include "monitor/EventMonitor.h"
#include "window/window_fixture.h"

#include <QStringList>
#include <memory>

namespace montest {

class MonitorTest : public wintest::WindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The entries after the event loop has caught up.
    QStringList Entries();
    // The text of the source line the pane marks now, trimmed.
    QString MarkedLineText() const;
    QString CallerLineText() const;
    // Focuses the monitor's window as a user switching to it would.
    void ActivateMonitor();
    void ActivateMain();

    std::unique_ptr<monitor::EventMonitor> monitor;
};

} // namespace montest
