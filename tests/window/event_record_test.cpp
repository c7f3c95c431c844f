// The event record as a learner meets it: one run per event, with the event
// in words, the handler, every change in the order the handler made it and
// the line of the form unit that made it (and, from a helper, the handler's
// line that called the helper); the cleaning's passes one by one; events that
// reach no handler with the reason.
#include "window_fixture.h"

#include "literal_clean.h"
#include "monitor/RecordWords.h"
#include "road.h"
#include "vcl/EventRecord.h"
#include "vcl/detail/EventTrace.h"

#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace wintest {
namespace {

using vcl::record::Row;
using vcl::record::RowKind;
using HandlerRun = vcl::record::Run;

std::vector<Change> ChangesOf(const HandlerRun& run) {
    std::vector<Change> changes;
    for (const Row& row : run.rows) {
        if (!row.IsChange()) {
            continue;
        }
        changes.push_back(
            {row.owner + "." + row.property,
             InFormUnit(row.where) ? FormUnit().Line(row.where.line()) : "?",
             row.calledFrom.line() == 0 ? "" : FormUnit().Line(row.calledFrom.line())});
    }
    return changes;
}

// Text of the closing row every run that ran must end with; ExpectRuns compares the last row's
// text against it.
const std::string Ends = "Handler beendet \u2013 erst jetzt wird das Fenster neu gezeichnet und "
                         "das n\u00E4chste Ereignis bearbeitet";

// Every run of an action against the table: title, handler, reason, changes
// with their lines; a run that ran ends in the closing row, and its first
// change was made inside the handler (or by a line of it calling a helper).
void ExpectRuns(const std::vector<const HandlerRun*>& runs,
                const std::vector<ExpectedRun>& expected) {
    // ASSERT stops the test on a count mismatch, since the loop below indexes expected by the
    // runs' count.
    ASSERT_EQ(runs.size(), expected.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const HandlerRun& run = *runs[i];
        const ExpectedRun& want = expected[i];
        SCOPED_TRACE(want.title);
        EXPECT_EQ(monitor::TitleOf(run).toStdString(), want.title);
        // A run counts as having run exactly when the expected handler is non-empty; a run that
        // reached no handler must still be ended and must hold no rows.
        EXPECT_EQ(run.ran, !want.handler.empty());
        EXPECT_EQ(monitor::ReasonOf(run).toStdString(), want.reason);
        EXPECT_TRUE(run.ended);
        EXPECT_EQ(ChangesOf(run), want.changes);
        if (!run.ran) {
            EXPECT_TRUE(run.rows.empty());
            continue;
        }
        EXPECT_EQ(run.handler, want.handler);
        ASSERT_FALSE(run.rows.empty());
        EXPECT_EQ(run.rows.back().kind, RowKind::End);
        EXPECT_EQ(monitor::RowText(run.rows.back()).toStdString(), Ends);
        // The first change's line is the calling line when a helper made it, else its own line; it
        // must lie strictly between the bounds FormUnit().Body gives for the handler.
        const auto first = std::find_if(run.rows.begin(), run.rows.end(),
                                        [](const Row& row) { return row.IsChange(); });
        if (first != run.rows.end()) {
            const auto [from, to] = FormUnit().Body(run.handler);
            const auto line =
                first->calledFrom.line() != 0 ? first->calledFrom.line() : first->where.line();
            EXPECT_GT(line, from) << "the first change is marked inside " << run.handler;
            EXPECT_LT(line, to) << "the first change is marked inside " << run.handler;
        }
    }
}

// Pastes the Windows-1252 text into the input, cleans it, and gives the
// runs that recorded.
std::vector<const HandlerRun*> RunsOfCleaning(const std::string& input) {
    // fromLatin1 turns each byte into the code point of the same number, so bytes 0x80 to 0x9F
    // would arrive as C1 controls rather than their Windows-1252 characters; the callers here pass
    // only bytes where both agree.
    PasteReplacingAll(Form1->Memo1, QString::fromLatin1(input.data(), input.size()));
    Settle();
    // The run number taken before the click lets RunsAfter return only the runs the click caused.
    const std::uint64_t mark = LastRunNumber();
    Click(Form1->BitBtn3);
    Settle();
    return RunsAfter(mark);
}

class EventRecordTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Every test here compares recorded lines with the form unit's source, so SetUp stops
        // early, naming QUENDREL_FORM_UNIT, when that unit is not loaded.
        ASSERT_TRUE(FormUnit().Loaded()) << QUENDREL_FORM_UNIT;
    }
};

TEST_F(EventRecordTest, TheWindowsCreationIsARunOfFormCreate) {
    const auto& runs = vcl::record::Runs();
    // Searching from the newest run backwards picks the most recent FormCreate run.
    const auto created = std::find_if(runs.rbegin(), runs.rend(), [](const HandlerRun& run) {
        return run.handler == "FormCreate";
    });
    ASSERT_NE(created, runs.rend());
    EXPECT_EQ(monitor::TitleOf(*created).toStdString(),
              "Form1 wird erzeugt \u2192 TForm1.FormCreate");
    EXPECT_EQ(vcl::trace::LogLine(*created), "Form1.OnCreate -> TForm1::FormCreate");
    std::vector<Change> expected;
    // FormCreate writes column 0, rows 1 to 26, first; these 26 changes come from its own line, so
    // their calling line is empty.
    for (int row = 1; row <= 26; ++row) {
        expected.push_back(
            {"StringGrid1.Cells[0, " + std::to_string(row) + "]",
             "StringGrid1->SetCells(0, row, std::string(1, table.column0[row - 1]));", ""});
    }
    // The table starts empty, so every cell of the key B is a change.
    const std::string caller = "ShowShiftTable(1, workbench::Direction::Encrypt);";
    // Then ShowShiftTable writes the two headers and column 1, each change tagged with
    // FormCreate's calling line: 2 + 26 = 28 more, 54 changes in all.
    expected.push_back(
        {"StringGrid1.Cells[0, 0]", "StringGrid1->SetCells(0, 0, table.headers[0]);", caller});
    expected.push_back(
        {"StringGrid1.Cells[1, 0]", "StringGrid1->SetCells(1, 0, table.headers[1]);", caller});
    for (int row = 1; row <= 26; ++row) {
        expected.push_back(
            {"StringGrid1.Cells[1, " + std::to_string(row) + "]",
             "StringGrid1->SetCells(1, row, std::string(1, table.column1[row - 1]));", caller});
    }
    EXPECT_EQ(ChangesOf(*created), expected);
    // Nothing else happened between the creation and the test.
    EXPECT_EQ(RunsAfter(created->number).size(), 0u);
}

// Each step is checked only against the runs after its own mark, so one step's expectations do not
// depend on what earlier steps recorded.
TEST_F(EventRecordTest, TheRoadGivesTheHandlersStepsInOrder) {
    for (const RoadStep& step : TheRoad()) {
        SCOPED_TRACE(step.what);
        const std::uint64_t mark = LastRunNumber();
        step.act();
        Settle();
        ExpectRuns(RunsAfter(mark), step.runs);
    }
}

TEST_F(EventRecordTest, EachPassIsRecordedWithItsTextAndTheWindowShowsTheLast) {
    // Umlauts, sharp s, digits and punctuation, as Windows-1252 bytes.
    const std::string input = "\xC4rger, Stra\xDF"
                              "e 7!";
    const auto runs = RunsOfCleaning(input);
    ASSERT_EQ(runs.size(), 1u);
    const oracle::LiteralRun literal = oracle::LiteralClean(input);
    // More than ten passes makes the check meaningful; fewer than kKeptPasses means none is left
    // out, so every pass has its own row.
    ASSERT_GT(literal.passes.size(), 10u);
    ASSERT_LT(literal.passes.size(), vcl::record::kKeptPasses);

    // Per pass: its row, then Memo2 ends the pass holding the pass's text.
    std::vector<std::string> memoAfterPass;
    // Each new pass inherits the previous count ('?' before any), since a pass may leave Edit4
    // unchanged.
    std::vector<std::string> countAfterPass;
    std::uint64_t passes = 0;
    for (const Row& row : runs[0]->rows) {
        if (row.kind == RowKind::Pass) {
            // A Pass row's count is its ordinal, 1 for the first.
            EXPECT_EQ(row.count, ++passes);
            EXPECT_EQ(monitor::RowText(row).toStdString(), "Durchgang " + std::to_string(passes));
            memoAfterPass.emplace_back();
            countAfterPass.push_back(countAfterPass.empty() ? "?" : countAfterPass.back());
        } else if (row.IsChange() && row.pass != 0) {
            EXPECT_EQ(row.pass, passes);
            if (row.owner == "Memo2") {
                memoAfterPass.back() = std::string(row.after.Head());
                // Length equal to the size of Head shows the kept text was not cut, so Head is the
                // whole memo text.
                EXPECT_EQ(row.after.Length(), row.after.Head().size());
            } else if (row.owner == "Edit4") {
                countAfterPass.back() = std::string(row.after.Head());
            }
        }
    }
    // Equal counts also keep the index loop below within memoAfterPass and countAfterPass, which
    // hold one entry per Pass row.
    ASSERT_EQ(passes, literal.passes.size());
    for (std::size_t i = 0; i < literal.passes.size(); ++i) {
        SCOPED_TRACE("pass " + std::to_string(i + 1));
        EXPECT_EQ(memoAfterPass[i], literal.passes[i].text);
        EXPECT_EQ(countAfterPass[i], std::to_string(literal.passes[i].cleanLength));
    }
    // After the passes the memo, the count field, status panel 7 and CleanText all show the final
    // result.
    EXPECT_EQ(MemoShown(Form1->Memo2), literal.text);
    EXPECT_EQ(EditShown(Form1->Edit4), std::to_string(literal.cleanLength));
    EXPECT_EQ(PanelShown(7), std::to_string(literal.cleanLength));
    EXPECT_EQ(CleanText, literal.text);
}

// A long text runs a pass per character: the record keeps the first passes
// and the last, and counts the ones between; the window still shows the result.
TEST_F(EventRecordTest, ALongTextKeepsTheFirstPassesAndTheLast) {
    // Each character costs a pass, so 5000 letters run far past the kept passes.
    const std::string input(5000, 'a');
    const auto runs = RunsOfCleaning(input);
    ASSERT_EQ(runs.size(), 1u);
    std::vector<std::uint64_t> passes;
    std::uint64_t leftOut = 0;
    std::size_t leftOutAt = 0;
    for (std::size_t i = 0; i < runs[0]->rows.size(); ++i) {
        const Row& row = runs[0]->rows[i];
        if (row.kind == RowKind::Pass) {
            passes.push_back(row.count);
        } else if (row.kind == RowKind::PassesLeftOut) {
            leftOut = row.count;
            // Records how many Pass rows came before the PassesLeftOut row, that is where the gap
            // sits.
            leftOutAt = passes.size();
            EXPECT_EQ(monitor::RowText(row).toStdString(),
                      "\u2026 4.899 weitere Durchg\u00E4nge nicht einzeln aufgef\u00FChrt \u2026");
        }
    }
    // The first kKeptPasses passes plus the last: passes[99] is 100, then pass 5000, with 5000 -
    // 100 - 1 = 4899 left out between.
    ASSERT_EQ(passes.size(), vcl::record::kKeptPasses + 1);
    EXPECT_EQ(passes[99], 100u);
    EXPECT_EQ(passes.back(), 5000u);
    EXPECT_EQ(leftOut, 4899u);
    EXPECT_EQ(leftOutAt, vcl::record::kKeptPasses);
    // The last pass's rows follow its own row, with the finished text.
    const Row& lastMemo = *std::find_if(runs[0]->rows.rbegin(), runs[0]->rows.rend(),
                                        [](const Row& row) { return row.owner == "Memo2"; });
    // The last Memo2 change belongs to pass 5000; its after value reports the full length 5000 but
    // keeps only kKeptBytes of it in Head.
    EXPECT_EQ(lastMemo.pass, 5000u);
    EXPECT_EQ(lastMemo.after.Length(), 5000u);
    EXPECT_EQ(lastMemo.after.Head(), std::string(vcl::record::kKeptBytes, 'A'));
    EXPECT_EQ(MemoShown(Form1->Memo2), std::string(5000, 'A'));
    EXPECT_EQ(EditShown(Form1->Edit4), "5000");
}

TEST_F(EventRecordTest, TheWarningIsARowAfterThePassesWithTheHandlersLine) {
    // With no letters, cleaning leaves nothing and the handler shows its warning box, which
    // RunClosingBoxes closes.
    PasteReplacingAll(Form1->Memo1, QStringLiteral("?!"));
    Settle();
    const std::uint64_t mark = LastRunNumber();
    const auto boxes = RunClosingBoxes([] { Click(Form1->BitBtn3); });
    ASSERT_EQ(boxes.size(), 1u);
    const auto runs = RunsAfter(mark);
    ASSERT_EQ(runs.size(), 1u);
    const auto& rows = runs[0]->rows;
    const auto box = std::find_if(rows.begin(), rows.end(),
                                  [](const Row& row) { return row.kind == RowKind::MessageBox; });
    ASSERT_NE(box, rows.end());
    EXPECT_EQ(monitor::RowText(*box).toStdString(),
              "Meldung \u201E"
              "Achtung\u201C: \u201E"
              "Die Eingabeseite darf nicht "
              "leer sein!\u201C \u2013 der Handler wartet, bis sie geschlossen wird");
    // The box row carries the handler line that called the helper showing it, not the helper's own
    // line.
    EXPECT_EQ(FormUnit().Line(box->calledFrom.line()), "ShowWarning(texts::EmptyInputWarning);");
    // After every pass, before the button is offered again.
    EXPECT_TRUE(std::none_of(box, rows.end(), [](const Row& row) { return row.pass != 0; }));
    // Re-enabling BitBtn3 is searched only from the box on, so it must come after the warning,
    // from the handler's own line.
    const auto enabled = std::find_if(box, rows.end(), [](const Row& row) {
        return row.owner == "BitBtn3" && row.property == "Enabled";
    });
    ASSERT_NE(enabled, rows.end());
    EXPECT_EQ(FormUnit().Line(enabled->where.line()), "BitBtn3->SetEnabled(true);");
}

TEST_F(EventRecordTest, TheRecordKnowsWhichHandlerLastSetAProperty) {
    TypeReplacingAll(Form1->Memo1, QStringLiteral("abc"));
    Click(Form1->BitBtn3);
    Click(Form1->BitBtn2);
    Settle();
    // LastSetBy gives the form, handler and line of the latest handler change to the property;
    // BitBtn2's click disables its own button.
    const auto setter = vcl::record::LastSetBy(Form1->BitBtn2, "Enabled");
    ASSERT_TRUE(setter.has_value());
    EXPECT_EQ(setter->form, "TForm1");
    EXPECT_EQ(setter->handler, "BitBtn2Click");
    EXPECT_EQ(FormUnit().Line(setter->where.line()), "BitBtn2->SetEnabled(false);");
    EXPECT_FALSE(vcl::record::LastSetBy(Form1->BitBtn1, "Enabled").has_value())
        << "the layout's values are not a handler's";
    // Panel 7 was last written by the cleaning click, not by the encrypt click after it.
    const auto panel = vcl::record::LastSetBy(Form1->StatusBar1, "Panels[7].Text");
    ASSERT_TRUE(panel.has_value());
    EXPECT_EQ(panel->handler, "BitBtn3Click");
}

TEST_F(EventRecordTest, ControlsNameTheirEventsAndTheBoundHandlers) {
    using Binding = TControl::EventBinding;
    // Collects each binding as an (event, handler) pair in the order Events() gives them.
    const auto events = [](const TControl* control) {
        std::vector<std::pair<std::string, std::string>> found;
        for (const Binding& binding : control->Events()) {
            found.emplace_back(binding.event, binding.handler);
        }
        return found;
    };
    using Bound = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(events(Form1->BitBtn3), (Bound{{"OnClick", "BitBtn3Click"}}));
    EXPECT_EQ(events(Form1->UpDown1), (Bound{{"OnClick", "UpDown1Click"}}));
    EXPECT_EQ(events(Form1->RadioGroup1), (Bound{{"OnClick", "RadioGroup1Click"}}));
    EXPECT_EQ(events(Form1), (Bound{{"OnCreate", "FormCreate"}}));
    // An event bound to no handler is still listed with an empty handler name, while a control
    // with no events gives an empty list.
    EXPECT_EQ(events(Form1->BitBtn1), (Bound{{"OnClick", ""}}));
    EXPECT_TRUE(events(Form1->Edit1).empty());
}

// A window that looks at the record hears of each run as it happens.
TEST_F(EventRecordTest, ListenersHearEachRunItsRowsAndItsEnd) {
    std::vector<std::string> heard;
    // Listen returns the id StopListening takes; the callback gets each notice with the run it
    // concerns.
    const int id = vcl::record::Listen([&](vcl::record::Notice notice, const HandlerRun* run) {
        switch (notice) {
        case vcl::record::Notice::RunStarted:
            heard.push_back("start " + run->handler);
            break;
        case vcl::record::Notice::RowAdded:
            // The test reads rows.back() as the row just added, so the End row shows up as "end
            // row".
            heard.push_back(run->rows.back().kind == RowKind::End ? "end row" : "row");
            break;
        case vcl::record::Notice::RunEnded:
            heard.push_back("ended " + run->handler);
            break;
        default:
            break;
        }
    });
    ClickArrow(btNext);
    // The second click must add nothing heard, which the count of one start checks.
    vcl::record::StopListening(id);
    ClickArrow(btNext);
    ASSERT_GE(heard.size(), 4u);
    EXPECT_EQ(heard.front(), "start UpDown1Click");
    // The closing row is added just before the run ends, so it is the second-to-last notice.
    EXPECT_EQ(heard[heard.size() - 2], "end row");
    EXPECT_EQ(heard.back(), "ended UpDown1Click");
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "start UpDown1Click"), 1);
}

} // namespace
} // namespace wintest
