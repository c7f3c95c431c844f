// The log keeps the last 2,000 runs and says how many older ones it dropped,
// also when they came in while it was paused.
#include "monitor/EventMonitor.h"

#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Runs made up by the test, told to the monitor as the record tells it.
class MadeUpRuns : public monitor::RunSource {
public:
    // The whole made-up record in the order it was added, so ids rise from front to back;
    // RunsAfter hands the monitor only the runs newer than the id it asks from.
    std::vector<monitor::RunView> runs;
    // Set by Listen to the monitor's callback. Add calls it, so Add only works after the monitor
    // has called Listen; calling an empty std::function throws std::bad_function_call.
    std::function<void()> changed;

    std::vector<monitor::RunView> RunsAfter(std::uint64_t id) const override {
        std::vector<monitor::RunView> after;
        for (const auto& run : runs) {
            // Strictly greater: asking after the last id already seen returns only new runs, and
            // asking after 0 returns every run, because Add numbers runs from 1.
            if (run.id > id) {
                after.push_back(run);
            }
        }
        return after;
    }
    void Listen(std::function<void()> f) override { changed = std::move(f); }
    void Clear() override { runs.clear(); }

    void Add(int count) {
        for (int i = 0; i < count; ++i) {
            monitor::RunView run;
            // Ids start at 1 and rise by one per run, so the n-th run added is titled "Lauf n";
            // the steps' firstShown values rest on this numbering.
            run.id = ++last;
            run.ran = true;
            run.handler = QStringLiteral("BitBtn7Click");
            run.title = QStringLiteral("Lauf %1").arg(run.id);
            run.rows.push_back({QStringLiteral("Handler beendet"), {}, 0, 0, {}});
            runs.push_back(run);
        }
        // One notification per batch rather than per run, so the 2,500 runs of the paused step
        // reach the monitor as a single change.
        changed();
    }
    std::uint64_t last = 0;
};

TEST(MonitorBound, KeepsTheLastRunsAndCountsTheDroppedOnes) {
    auto source = std::make_unique<MadeUpRuns>();
    MadeUpRuns* runs = source.get();
    monitor::EventMonitor window(nullptr, std::move(source));
    window.show(); // a closed monitor does not follow the record
    const struct {
        const char* what;
        int added;
        bool paused;
        int firstShown;
        const char* droppedRow; // empty: none
    } steps[] = {
        {"at the bound", 2000, false, 1, ""},
        {"one over", 1, false, 2,
         "1 \u00E4ltere Eintr\u00E4ge verworfen (es bleiben die letzten 2.000)"},
        {"many while paused", 2500, true, 2,
         "1 \u00E4ltere Eintr\u00E4ge verworfen (es bleiben die letzten 2.000)"},
        {"resumed", 0, false, 2502,
         "2.501 \u00E4ltere Eintr\u00E4ge verworfen (es bleiben die letzten 2.000)"},
    };
    // Trace: 2,000 runs show Lauf 1 to 2000 with no dropped row. One more gives 2,001, so Lauf 1
    // is dropped and Lauf 2 to 2001 show. While paused, 2,500 more arrive but the view and its
    // count stay as they were. On resuming, 4,501 runs minus the 2,000 kept makes 2,501 dropped,
    // and Lauf 2502 to 4501 show.
    for (const auto& step : steps) {
        // The button is clicked only when its state differs from the step's, so the pause changes
        // through the button's own signal, as a user's click would.
        if (window.PauseButton()->isChecked() != step.paused) {
            window.PauseButton()->click();
        }
        if (step.added > 0) {
            runs->Add(step.added);
        }
        // Lets whatever the change set off through the event loop finish before the titles are
        // read.
        QCoreApplication::processEvents();
        const QStringList titles = window.EntryTitles();
        // A fatal assert, so front() and back() below never run on an empty list.
        ASSERT_EQ(titles.size(), 2000) << step.what;
        EXPECT_EQ(titles.front(), QStringLiteral("Lauf %1").arg(step.firstShown)) << step.what;
        EXPECT_EQ(titles.back(), QStringLiteral("Lauf %1").arg(step.firstShown + 1999))
            << step.what;
        // An absent dropped row is compared as the empty string, which is how the steps write
        // "none".
        const QTreeWidgetItem* dropped = window.DroppedRow();
        EXPECT_EQ(dropped != nullptr ? dropped->text(0).toStdString() : std::string(),
                  std::string(step.droppedRow))
            << step.what;
        if (dropped != nullptr) {
            EXPECT_EQ(window.Log()->topLevelItem(0), dropped) << "the dropped row comes first";
        }
    }
}

} // namespace
