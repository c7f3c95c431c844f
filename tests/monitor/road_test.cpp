// The road through the window as the monitor lists it: every entry shows
// its run as the event record holds it (the record's own tests check the
// record against the road's table), each row in order with the line of the
// form unit it marks, and for a change made in a helper the handler's line
// that called it.
#include "monitor/RecordWords.h"
#include "monitor/SourcePane.h"
#include "monitor_fixture.h"
#include "vcl/EventRecord.h"
#include "window/road.h"

#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <cstdint>
#include <string_view>
#include <vector>

namespace montest {
namespace {

using wintest::Click;
using wintest::FormUnit;
using wintest::InFormUnit;
using wintest::LastRunNumber;
using wintest::RunsAfter;

// A row of an entry as listed, with the lines the source pane marks when
// it is selected (0: none).
struct Listed {
    QString row;
    int marked = 0;
    QString markedText;
    int caller = 0;
};

std::vector<Listed> ListedRows(monitor::EventMonitor& monitor, int entry) {
    monitor.SelectEntry(entry);
    QTreeWidgetItem* item = monitor.Log()->currentItem();
    item->setExpanded(true);
    std::vector<Listed> listed;
    for (int i = 0; i < item->childCount(); ++i) {
        monitor.Log()->setCurrentItem(item->child(i));
        const monitor::SourcePane* pane = monitor.Source();
        listed.push_back({item->child(i)->text(0), pane->MarkedLine(),
                          pane->LineText(pane->MarkedLine()).trimmed(), pane->CallerLine()});
    }
    return listed;
}

class RoadTest : public MonitorTest {};

TEST_F(RoadTest, EachEntryShowsItsRunAsTheRecordHoldsIt) {
    ASSERT_TRUE(FormUnit().Loaded()) << QUENDREL_FORM_UNIT;
    for (const wintest::RoadStep& step : wintest::TheRoad()) {
        SCOPED_TRACE(step.what);
        ActivateMain();
        const std::uint64_t mark = LastRunNumber();
        const auto before = Entries().size();
        step.act();
        const QStringList entries = Entries();
        const auto runs = RunsAfter(mark);
        ASSERT_EQ(entries.size(), before + static_cast<qsizetype>(runs.size()));
        for (std::size_t r = 0; r < runs.size(); ++r) {
            const vcl::record::Run& run = *runs[r];
            const int entry = static_cast<int>(before) + static_cast<int>(r);
            EXPECT_EQ(entries[entry], run.ran ? monitor::TitleOf(run)
                                              : monitor::TitleOf(run) + QStringLiteral(" \u2013 ") +
                                                    monitor::ReasonOf(run));
            const std::vector<Listed> listed = ListedRows(*monitor, entry);
            ASSERT_EQ(listed.size(), run.rows.size()) << monitor::TitleOf(run).toStdString();
            for (std::size_t i = 0; i < listed.size(); ++i) {
                const vcl::record::Row& row = run.rows[i];
                SCOPED_TRACE(monitor::RowText(row).toStdString());
                EXPECT_EQ(listed[i].row, monitor::RowText(row));
                const int marked = InFormUnit(row.where) ? static_cast<int>(row.where.line()) : 0;
                EXPECT_EQ(listed[i].marked, marked);
                if (marked > 0) {
                    EXPECT_EQ(
                        listed[i].markedText.toStdString(),
                        QString::fromStdString(FormUnit().Line(marked)).trimmed().toStdString());
                }
                EXPECT_EQ(listed[i].caller, marked > 0 && InFormUnit(row.calledFrom)
                                                ? static_cast<int>(row.calledFrom.line())
                                                : 0);
            }
        }
    }
}

// Each handler's first change marks a line inside that handler: between its
// definition and the next definition in the unit.
TEST_F(RoadTest, EachHandlersFirstChangeLiesInsideThatHandler) {
    wintest::TypeReplacingAll(Form1->Memo1, QStringLiteral("Hallo Welt"));
    Click(Form1->BitBtn3);
    Click(Form1->BitBtn2);
    Click(Form1->BitBtn4);
    Click(Form1->BitBtn7);
    Click(Form1->BitBtn6);
    wintest::ClickArrow(btNext);
    wintest::ClickRadioItem(1);
    const QStringList entries = Entries();
    ASSERT_EQ(entries.size(), 8);
    for (int e = 0; e < entries.size(); ++e) {
        const QString handler = entries[e].section(QLatin1Char('.'), -1);
        monitor->SelectEntry(e);
        monitor->ForwardButton()->click();
        const monitor::SourcePane* pane = monitor->Source();
        const int start = pane->HandlerLine(handler);
        ASSERT_GT(start, 0) << handler.toStdString();
        // The handler's own line: the change itself, or the call of the helper.
        const int own = pane->CallerLine() > 0 ? pane->CallerLine() : pane->MarkedLine();
        EXPECT_GT(own, start) << handler.toStdString();
        int end = start + 1;
        while (!pane->LineText(end).startsWith(QLatin1Char('}')) && end < start + 200) {
            ++end;
        }
        EXPECT_LT(own, end) << handler.toStdString();
    }
}

// The cleaning pass by pass: each pass a row and the displays it changed,
// the working text among them, and the window showing the last pass.
TEST_F(RoadTest, TheCleaningListsEachPassWhileTheWindowShowsTheLast) {
    const struct {
        const char* what;
        QString input;
        bool leftOut; // more passes than the log lists one by one
    } cases[] = {
        {"umlauts, sharp s, digits, punctuation", QStringLiteral("Gr\u00FC\u00DFe, 42 \u00C4pfel!"),
         false},
        {"a long text", QString(300, QLatin1Char('a')) + QStringLiteral("\u00E4!"), true},
    };
    for (const auto& c : cases) {
        ActivateMain();
        if (!Form1->BitBtn3->Enabled()) {
            wintest::ClickRadioItem(1); // the way to Decrypt enables cleaning again
        }
        wintest::TypeReplacingAll(Form1->Memo1, c.input);
        const int entry = static_cast<int>(Entries().size());
        Click(Form1->BitBtn3);
        ASSERT_EQ(Entries().size(), entry + 1) << c.what;
        const QStringList rows = monitor->RowsOf(entry);
        int passes = 0;
        QString lastMemo2;
        bool leftOut = false;
        for (int i = 0; i < rows.size(); ++i) {
            if (rows[i].startsWith(QStringLiteral("Durchgang "))) {
                ++passes;
                EXPECT_EQ(rows[i], QStringLiteral("Durchgang %1").arg(passes)) << c.what;
            } else if (rows[i].contains(QStringLiteral("weitere Durchg\u00E4nge nicht einzeln"))) {
                leftOut = true;
                passes = rows[i].section(QLatin1Char(' '), 1, 1).remove(QLatin1Char('.')).toInt() +
                         passes;
            } else if (rows[i].startsWith(QStringLiteral("Memo2.Text: "))) {
                lastMemo2 = rows[i].section(QStringLiteral(" \u2192 "), 1);
            }
        }
        EXPECT_EQ(leftOut, c.leftOut) << c.what;
        EXPECT_GT(passes, 1) << c.what;
        // The window shows the last pass: the finished clean text.
        const std::string shown = Form1->Memo2->Text();
        EXPECT_EQ(lastMemo2, QStringLiteral("%1 Zeichen \"%2\"%3")
                                 .arg(shown.size())
                                 .arg(QString::fromLatin1(shown.substr(0, 40)))
                                 .arg(shown.size() > 40 ? QStringLiteral("\u2026") : QString()))
            << c.what;
    }
}

} // namespace
} // namespace montest
