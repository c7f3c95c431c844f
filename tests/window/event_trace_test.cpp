// The event trace as a learner reads it: with the logging category on, each
// click names its handler and then every property the handler changed, old
// value and new, in the order the handler changed them; with it off, the
// window says nothing.
#include "window_fixture.h"

#include "literal_clean.h"

#include <QLoggingCategory>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace wintest {
namespace {

// The lines of the category quendrel.events while alive, and the category
// switched on for that time if asked.
class TraceCapture {
public:
    explicit TraceCapture(bool switchOn) {
        if (switchOn) {
            QLoggingCategory::setFilterRules(QStringLiteral("quendrel.events.debug=true"));
        }
        lines_.clear();
        previous_ = qInstallMessageHandler(&Collect);
    }
    ~TraceCapture() {
        qInstallMessageHandler(previous_);
        QLoggingCategory::setFilterRules(QString());
    }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    // The lines since the last call.
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(lines_);
        return taken;
    }

private:
    static void Collect(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (context.category != nullptr && std::string(context.category) == "quendrel.events") {
            EXPECT_EQ(type, QtDebugMsg);
            lines_.push_back(text.toStdString());
        } else if (previous_ != nullptr) {
            previous_(type, context, text);
        }
    }
    static inline std::vector<std::string> lines_;
    static inline QtMessageHandler previous_ = nullptr;
};

using Lines = std::vector<std::string>;

// "StringGrid1.Cells[1, r]" lines for every row whose cell differs, in row order.
Lines CellChanges(const std::vector<std::string>& before, const std::vector<std::string>& after) {
    Lines lines;
    for (std::size_t row = 1; row < before.size(); ++row) {
        if (before[row] != after[row]) {
            lines.push_back("StringGrid1.Cells[1, " + std::to_string(row) + "]: \"" + before[row] +
                            "\" -> \"" + after[row] + "\"");
        }
    }
    return lines;
}

// Column 1 of the grid as it should read for a key: row r (1 to 26) holds
// the letter r steps after '@' moved on by the offset (Decrypt: back), round
// the alphabet. Row 0 is the header and not compared.
std::vector<std::string> ShiftedColumn(int offset, bool decrypt) {
    std::vector<std::string> column(27);
    for (int row = 1; row <= 26; ++row) {
        const int step = decrypt ? 26 - offset : offset;
        column[static_cast<std::size_t>(row)] =
            std::string(1, static_cast<char>('A' + (row - 1 + step) % 26));
    }
    return column;
}

Lines Joined(Lines head, const Lines& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The lines of the cleaning's passes: each pass's number, Memo2 cleared and
// set to the pass's text, and the count in Edit4 and panel 7 where it moved.
Lines PassLines(const std::string& input) {
    Lines lines;
    std::string memo;
    std::string count = "?";
    const auto chars = [](const std::string& text) {
        return std::to_string(text.size()) + (text.size() == 1 ? " char \"" : " chars \"") + text +
               "\"";
    };
    const oracle::LiteralRun literal = oracle::LiteralClean(input);
    for (std::size_t i = 0; i < literal.passes.size(); ++i) {
        const oracle::LiteralPass& pass = literal.passes[i];
        lines.push_back("pass " + std::to_string(i + 1));
        if (!memo.empty()) {
            lines.push_back("Memo2.Text: " + chars(memo) + " -> " + chars(""));
        }
        lines.push_back("Memo2.Text: " + chars("") + " -> " + chars(pass.text));
        memo = pass.text;
        const std::string next = std::to_string(pass.cleanLength);
        if (next != count) {
            lines.push_back("Edit4.Text: \"" + count + "\" -> \"" + next + "\"");
            lines.push_back("StatusBar1.Panels[7].Text: \"" + count + "\" -> \"" + next + "\"");
            count = next;
        }
    }
    return lines;
}

const std::string Groups = "F\u00FCnfer-Gruppen schalten"; // as the log shows it, in UTF-8

class EventTraceTest : public WindowTest {};

TEST_F(EventTraceTest, EachClickNamesItsHandlerAndTheChangesInTheirOrder) {
    TraceCapture trace(true);
    TypeReplacingAll(Form1->Memo1, QStringLiteral("Hallo Welt"));
    Settle();
    EXPECT_EQ(trace.Take(), Lines{}) << "typing reaches no handler";

    struct Step {
        const char* what;
        std::function<void()> act;
        Lines expected;
    };
    const std::vector<Step> road = {
        {"clean", [] { Click(Form1->BitBtn3); },
         Joined(
             {
                 "BitBtn3.OnClick -> TForm1::BitBtn3Click",
                 "BitBtn2.Enabled: false -> true",
                 "BitBtn3.Enabled: true -> false",
                 "BitBtn4.Enabled: false -> true",
                 "StatusBar1.Panels[5].Text: \"?\" -> \"10\"",
                 "Edit3.Text: \"?\" -> \"10\"",
             },
             PassLines("Hallo Welt"))},
        // BitBtn7 is enabled already: an assignment that changes nothing is no line.
        {"encrypt",
         [] { Click(Form1->BitBtn2); },
         {
             "BitBtn2.OnClick -> TForm1::BitBtn2Click",
             "BitBtn2.Enabled: true -> false",
             "BitBtn6.Enabled: false -> true",
             "Memo3.Text: 0 chars \"\" -> 9 chars \"IBMMPXFMU\"",
         }},
        {"output in groups",
         [] { Click(Form1->BitBtn7); },
         {
             "BitBtn7.OnClick -> TForm1::BitBtn7Click",
             "BitBtn7.Caption: \"" + Groups + "\" -> \"Blocktext\"",
             "Memo3.Text: 9 chars \"IBMMPXFMU\" -> 0 chars \"\"",
             "Memo3.Text: 0 chars \"\" -> 10 chars \"IBMMP XFMU\"",
         }},
        {"reset",
         [] { Click(Form1->BitBtn6); },
         {
             "BitBtn6.OnClick -> TForm1::BitBtn6Click",
             "BitBtn7.Caption: \"Blocktext\" -> \"" + Groups + "\"",
             "Memo1.Text: 10 chars \"Hallo Welt\" -> 0 chars \"\"",
             "Memo2.Text: 9 chars \"HALLOWELT\" -> 0 chars \"\"",
             "Memo3.Text: 10 chars \"IBMMP XFMU\" -> 0 chars \"\"",
             "Edit3.Text: \"10\" -> \"?\"",
             "Edit4.Text: \"9\" -> \"?\"",
             "BitBtn3.Enabled: false -> true",
         }},
    };
    for (const Step& step : road) {
        SCOPED_TRACE(step.what);
        step.act();
        Settle();
        EXPECT_EQ(trace.Take(), step.expected);
    }
}

TEST_F(EventTraceTest, ArrowsAndDirectionNameTheirEventAndEveryChangedCell) {
    TraceCapture trace(true);
    TypeReplacingAll(Form1->Memo1, QStringLiteral("Hallo Welt"));

    ClickRadioItem(1);
    Settle();
    Lines expected = {
        "RadioGroup1.OnClick -> TForm1::RadioGroup1Click",
        "Memo1.Text: 10 chars \"Hallo Welt\" -> 0 chars \"\"",
        "StringGrid1.Cells[0, 0]: \"Plain\" -> \"Cipher\"",
        "StringGrid1.Cells[1, 0]: \"Cipher\" -> \"Plain\"",
    };
    expected = Joined(expected, CellChanges(ShiftedColumn(1, false), ShiftedColumn(1, true)));
    expected = Joined(expected, {
                                    "StatusBar1.Panels[1].Text: \"A\" -> \"66\"",
                                    "BitBtn2.Caption: \"Encrypt\" -> \"Decrypt\"",
                                    "StatusBar1.Panels[3].Text: \"Encrypt\" -> \"Decrypt\"",
                                });
    EXPECT_EQ(trace.Take(), expected);

    ClickArrow(btNext);
    Settle();
    expected = {
        "UpDown1.OnClick(btNext) -> TForm1::UpDown1Click",
        "Edit1.Text: \"B\" -> \"C\"",
        "Edit2.Text: \"1\" -> \"2\"",
        "StatusBar1.Panels[1].Text: \"66\" -> \"67\"",
    };
    const Lines cells = CellChanges(ShiftedColumn(1, true), ShiftedColumn(2, true));
    EXPECT_EQ(cells.size(), 26u);
    EXPECT_EQ(trace.Take(), Joined(expected, cells));

    ClickArrow(btPrev);
    Settle();
    const Lines back = trace.Take();
    ASSERT_FALSE(back.empty());
    EXPECT_EQ(back.front(), "UpDown1.OnClick(btPrev) -> TForm1::UpDown1Click");

    ClickArrow(btPrev); // at the lower limit: no handler runs, and the line says why
    Settle();
    EXPECT_EQ(trace.Take(), Lines{"UpDown1.OnClick(btPrev): UpDown1 is at its lower end (66), "
                                  "no handler called"});
}

TEST_F(EventTraceTest, CreationTracesFormCreateAndNotTheLayout) {
    delete Form1;
    Form1 = nullptr;
    Settle();
    TraceCapture trace(true);
    Application->CreateForm(Form1);
    Form1->Show();
    Settle();
    const Lines lines = trace.Take();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Form1.OnCreate -> TForm1::FormCreate");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].rfind("StringGrid1.Cells[", 0), 0u) << lines[i];
    }
    EXPECT_NE(std::find(lines.begin(), lines.end(), "StringGrid1.Cells[0, 1]: \"\" -> \"A\""),
              lines.end());
}

TEST_F(EventTraceTest, OffByDefaultItSaysNothing) {
    if (qEnvironmentVariableIsSet("QT_LOGGING_RULES")) {
        GTEST_SKIP() << "QT_LOGGING_RULES is set, so the default is not in force";
    }
    TraceCapture trace(false);
    TypeReplacingAll(Form1->Memo1, QStringLiteral("Hallo Welt"));
    for (TBitBtn* button : {Form1->BitBtn3, Form1->BitBtn2, Form1->BitBtn7, Form1->BitBtn6}) {
        Click(button);
        Settle();
    }
    ClickArrow(btNext);
    ClickRadioItem(1);
    Settle();
    EXPECT_EQ(trace.Take(), Lines{});
    EXPECT_EQ(Form1->Edit1->Text(), "C") << "the handlers ran all the same";
}

} // namespace
} // namespace wintest
