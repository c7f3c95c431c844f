// The analysis window driven as a person would, beside the main window: its
// text taken from the main window's output or typed and pasted, the chart
// as it is painted, the keys, and what it tells a screen reader.
#include "analyse.h"
#include "cp1252.h"
#include "german_prose.h"
#include "heard_announcements.h"
#include "quendrel.h"
#include "quendrel_limits.h"
#include "vcl/EventRecord.h"
#include "window_driver.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLoggingCategory>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <mutex>
#include <set>
#include <utility>

namespace wintest {
namespace {

const std::string KeyVerdict = "Vermuteter Schl\xFCssel: ";

class AnalyseWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        InputText.clear();
        OutputText.clear();
        CleanText.clear();
        InputLength = 0;
        CleanLength = 0;
        AnalysedText.clear();
        Frequencies = {};
        // The main form first, as the program makes it; the analysis window
        // opens beside it and has the keyboard.
        Application->CreateForm(Form1);
        Form1->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1->Handle()));
        Application->CreateForm(Form2);
        Form2->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form2->Handle()));
        ActivateForm2();
    }
    void TearDown() override {
        delete Form2;
        Form2 = nullptr;
        delete Form1;
        Form1 = nullptr;
        Settle();
    }

    static void ActivateForm2() {
        Form2->Handle()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form2->Handle()));
        Settle();
    }

    // The learner's road in the main window: paste the text, clean it, set
    // the key with the arrow and encrypt.
    static void EncryptInMainWindow(const std::string& text, int key) {
        Form1->Handle()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1->Handle()));
        PasteReplacingAll(Form1->Memo1, DecodeCp1252(text));
        Click(Form1->BitBtn3);
        for (int step = 1; step < key; ++step) {
            ClickArrow(btNext);
        }
        ASSERT_EQ(EditShown(Form1->Edit2), std::to_string(key));
        Click(Form1->BitBtn2);
        Settle();
    }

    static std::string Verdict() { return EditShown(Form2->Edit1); }
    static std::string Detail() { return EditShown(Form2->Edit2); }
};

std::string Prose(std::size_t piece) {
    return prose::GermanPieceWindows1252(piece);
}

TEST_F(AnalyseWindowTest, OpensBesideTheMainWindowWithItsCaptionAndNothingAnalysed) {
    EXPECT_EQ(Form2->Caption(), "Kryptoanalyse");
    EXPECT_EQ(EncodeCp1252(Form2->Handle()->windowTitle()), "Kryptoanalyse");
    EXPECT_EQ(Application->MainForm(), Form1);
    EXPECT_EQ(Verdict(), KeyVerdict + "?");
    EXPECT_EQ(EditShown(Form2->Edit3), "?");
    EXPECT_EQ(ButtonShown(Form2->BitBtn1), "&Ausgabetext \xFC"
                                           "bernehmen");
    // The letters and the German shares stand from the start.
    EXPECT_EQ(Form2->StringGrid1->Cells(0, 5), "E");
    EXPECT_EQ(Form2->StringGrid1->Cells(3, 5), "16,75 %");
    EXPECT_EQ(Form2->StringGrid1->Cells(1, 5), "");
    EXPECT_EQ(Form2->StringGrid2->Cells(1, 0), "Entschl\xFCsselter Anfang");
}

// The road of the lesson: encrypt in the main window, take the output over,
// read the key.
TEST_F(AnalyseWindowTest, TakesTheMainWindowsOutputAndProposesTheKeyItWasEncryptedWith) {
    const struct {
        std::size_t piece;
        int key;
    } cases[] = {{0, 1}, {3, 4}, {5, 13}, {7, 25}};
    for (const auto& c : cases) {
        SCOPED_TRACE("key " + std::to_string(c.key));
        EncryptInMainWindow(Prose(c.piece), c.key);
        const std::string cipher = OutputText;
        ASSERT_FALSE(cipher.empty());
        ActivateForm2();
        Click(Form2->BitBtn1);
        Settle();

        const char key = static_cast<char>('A' + c.key);
        EXPECT_EQ(MemoShown(Form2->Memo1), cipher);
        EXPECT_EQ(Verdict(), KeyVerdict + key);
        EXPECT_EQ(Detail().rfind("Vorsprung vor ", 0), 0u) << Detail();
        EXPECT_EQ(EditShown(Form2->Edit3), std::to_string(cipher.size()));
        // The key table, best first, shows what the key makes of the text.
        EXPECT_EQ(Form2->StringGrid2->Cells(0, 1), std::string(1, key));
        EXPECT_EQ(Form2->StringGrid2->Cells(1, 1), CleanText.substr(0, 40));
        // The letter table adds up to the text.
        long sum = 0;
        for (int row = 1; row <= 26; ++row) {
            sum += std::stol(Form2->StringGrid1->Cells(1, row));
        }
        EXPECT_EQ(sum, static_cast<long>(cipher.size()));
        // The main window is left as it was.
        EXPECT_EQ(OutputText, cipher);
        EXPECT_EQ(MemoShown(Form1->Memo3), cipher);

        Click(Form1->BitBtn6); // reset, for the next text
        for (int step = 1; step < c.key; ++step) {
            ClickArrow(btPrev);
        }
    }
}

struct EdgeCase {
    const char* what;
    QString typed;
    bool warned;             // the empty-text warning
    std::string letters;     // Edit3
    std::string verdictTail; // after "Vermuteter Schlüssel: "
    std::string detail;      // Edit2, whole
};

// Verdicts and leads worked out by hand from the German counts the window
// shows: each letter's score is -log10 of its German share.
TEST_F(AnalyseWindowTest, EdgeCasesPastedIntoItsMemo) {
    const QString umlauts = QString::fromUtf8("Gr\u00FC\u00DFe aus 7 St\u00E4dten");
    const EdgeCase cases[] = {
        {"empty", QString(), true, "?", "?", ""},
        {"no letters: marks, an emoji, a lone surrogate, NUL, a right-to-left mark",
         QString::fromUtf8("...!? \U0001F600 ") + QChar(0xD800) + QChar(0) + QChar(0x200F), true,
         "?", "?", ""},
        // E decrypts best to N (key R), next to I (key W).
        {"one letter", QStringLiteral("e"), false, "1", "R (unsicher)",
         "Zu wenige Buchstaben: 1, sicher erst ab 14"},
        // SONNENSCHEINE(N) encrypted with D: the lead over Z is 3.05 and 3.23
        // points, more than 13 or 14 letters need (2.2, 2.05); only the
        // count decides. 10^3.23 = 1,700.
        {"one letter too few", QStringLiteral("vrqqhqvfkhlqh"), false, "13", "D (unsicher)",
         "Zu wenige Buchstaben: 13, sicher erst ab 14"},
        {"just letters enough", QStringLiteral("vrqqhqvfkhlqhq"), false, "14", "D",
         "Vorsprung vor Z: 3,2 Punkte (1.700-mal wahrscheinlicher)"},
        {"one letter repeated", QString(200, u'q'), false, "200", "M (unsicher)",
         "Kein Schl\xFCssel ergibt deutsch aussehenden Text"},
        {"every letter equally", QStringLiteral("abcdefghijklmnopqrstuvwxyz").repeated(2), false,
         "52", "B (unsicher)", "Vorsprung vor C nur 0,0 Punkte, n\xF6tig 1,0"},
        // GRUESZEAUSSIEBENSTAEDTEN: cleaned before it is counted; the odd
        // characters around it are dropped. Not encrypted: M is 1.15 points
        // ahead of N, but the text as it stands 6.3 points ahead of M.
        {"umlauts, sharp s, digits and odd characters",
         QChar(0x200F) + umlauts + QChar(0) + QString::fromUtf8("\U0001F600") + QChar(0xDC00),
         false, "24", "M (unsicher)", "Unverschl\xFCsselt sieht der Text deutscher aus"},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.what);
        PasteReplacingAll(Form2->Memo1, c.typed);
        ASSERT_EQ(QApplication::activeWindow(), Form2->Handle());
        const std::vector<SeenBox> boxes = RunClosingBoxes([] { Click(Form2->BitBtn2); });
        if (c.warned) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].title, "Achtung");
            EXPECT_EQ(boxes[0].text, "Die Eingabeseite darf nicht leer sein!");
            EXPECT_EQ(boxes[0].buttons, std::vector<std::string>{"OK"});
            // Back in this window, not in the main one.
            Settle();
            EXPECT_EQ(QApplication::activeWindow(), Form2->Handle());
            EXPECT_EQ(Form2->StringGrid2->Cells(0, 1), "");
            EXPECT_EQ(Form2->StringGrid1->Cells(1, 1), "");
        } else {
            EXPECT_TRUE(boxes.empty()) << boxes[0].Describe();
        }
        EXPECT_EQ(EditShown(Form2->Edit3), c.letters);
        EXPECT_EQ(Verdict(), KeyVerdict + c.verdictTail);
        EXPECT_EQ(Detail(), c.detail);
    }
}

// A text is refused as in the main window when it, or the clean text it
// becomes, is longer than the lengths can count: told once, and the last
// analysis stays as it was. A digit becomes up to six letters, so two
// sevens are short as typed but too long once cleaned.
TEST_F(AnalyseWindowTest, RefusesATextTooLongToCountAsTheMainWindowDoes) {
    struct ShortLimit {
        std::size_t longest = std::exchange(LongestWorkingText, 10);
        ~ShortLimit() { LongestWorkingText = longest; }
    } limit;
    PasteReplacingAll(Form2->Memo1, QStringLiteral("Hallo"));
    Click(Form2->BitBtn2);
    ASSERT_EQ(EditShown(Form2->Edit3), "5");
    const struct {
        const char* what;
        QString typed;
        bool refused;
    } cases[] = {
        {"eleven letters", QStringLiteral("abcdefghijk"), true},
        {"two digits, twelve letters once cleaned", QStringLiteral("77"), true},
        {"ten letters, the longest allowed", QStringLiteral("abcdefghij"), false},
        {"one digit, six letters once cleaned", QStringLiteral("7"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string lettersBefore = EditShown(Form2->Edit3);
        const std::string verdictBefore = Verdict();
        PasteReplacingAll(Form2->Memo1, c.typed);
        const std::vector<SeenBox> boxes = RunClosingBoxes([] { Click(Form2->BitBtn2); });
        if (c.refused) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].title, "Achtung");
            EXPECT_EQ(boxes[0].text, "Der Text ist zu lang. Eingabe und bereinigter Text "
                                     "d\xFCrfen h\xF6"
                                     "chstens so viele Zeichen haben: 10.");
            EXPECT_EQ(EditShown(Form2->Edit3), lettersBefore);
            EXPECT_EQ(Verdict(), verdictBefore);
        } else {
            EXPECT_TRUE(boxes.empty()) << boxes[0].Describe();
            EXPECT_EQ(EditShown(Form2->Edit3), c.typed.size() == 1 ? "6" : "10");
        }
    }
}

// The analysis form marks its helpers as the main form does: every change
// and the warning of a click name the handler's line that led to them, so
// that the event monitor shows the caller beside the line that ran.
TEST_F(AnalyseWindowTest, ItsHelpersNameTheHandlersLineInTheEventRecord) {
    const auto clickRun = [](const QString& typed) -> const vcl::record::Run* {
        PasteReplacingAll(Form2->Memo1, typed);
        vcl::record::Clear();
        RunClosingBoxes([] { Click(Form2->BitBtn2); });
        for (const vcl::record::Run& run : vcl::record::Runs()) {
            if (run.handler == "BitBtn2Click") {
                return &run;
            }
        }
        return nullptr;
    };
    const auto in = [](const vcl::source_location& where, std::string_view function) {
        return std::string_view(where.function_name()).find(function) != std::string_view::npos &&
               std::string_view(where.file_name()).ends_with("analyse.cpp");
    };

    const vcl::record::Run* analysed = clickRun(QStringLiteral("Hallo Welt"));
    ASSERT_NE(analysed, nullptr);
    std::set<std::string> changed;
    for (const vcl::record::Row& row : analysed->rows) {
        if (row.IsChange()) {
            SCOPED_TRACE(row.owner + "." + row.property);
            changed.insert(row.owner);
            EXPECT_TRUE(in(row.calledFrom, "BitBtn2Click")) << row.calledFrom.function_name();
        }
    }
    EXPECT_EQ(changed,
              (std::set<std::string>{"Edit1", "Edit2", "Edit3", "StringGrid1", "StringGrid2"}));

    const vcl::record::Run* warned = clickRun(QStringLiteral("?!"));
    ASSERT_NE(warned, nullptr);
    const auto box = std::find_if(warned->rows.begin(), warned->rows.end(), [](const auto& row) {
        return row.kind == vcl::record::RowKind::MessageBox;
    });
    ASSERT_NE(box, warned->rows.end());
    EXPECT_TRUE(in(box->where, "AnalyseMemo")) << box->where.function_name();
    EXPECT_TRUE(in(box->calledFrom, "BitBtn2Click")) << box->calledFrom.function_name();
}

// A text of ten megabytes pasted in: analysed at once, with the key right.
TEST_F(AnalyseWindowTest, AnalysesTenMegabytesPasted) {
    std::string plain;
    for (std::size_t piece = 0; piece < prose::GermanPiecesUtf8.size(); ++piece) {
        plain += workbench::CleanInput(Prose(piece)).text;
    }
    std::string huge;
    while (huge.size() < 10u * 1024 * 1024) {
        huge += workbench::ShiftText(plain, static_cast<std::int32_t>(plain.size()), 7,
                                     workbench::Direction::Encrypt);
        huge += "\r\n";
    }
    PasteReplacingAll(Form2->Memo1, DecodeCp1252(huge));
    Click(Form2->BitBtn2);
    EXPECT_EQ(Verdict(), KeyVerdict + "H");
    // A lead of millions of points: its factor is past any number shown.
    EXPECT_TRUE(Detail().ends_with(" Punkte (\xFC"
                                   "ber millionenfach)"))
        << Detail();
    EXPECT_EQ(Frequencies.letters,
              static_cast<std::int64_t>(huge.size() - huge.size() / (plain.size() + 2) * 2));
}

// The chart as painted: per letter of the text one filled bar, as high as
// its count makes it beside the others, and none where the count is 0.
struct Bar {
    int left;
    int height;
};

std::vector<Bar> FilledBars(const QImage& image, QColor colour, int fromRow) {
    std::vector<Bar> bars;
    bool inBar = false;
    for (int x = 0; x < image.width(); ++x) {
        int height = 0;
        for (int y = fromRow; y < image.height(); ++y) {
            height += image.pixelColor(x, y) == colour ? 1 : 0;
        }
        if (height > 0 && !inBar) {
            bars.push_back({x, height});
        } else if (height > 0) {
            bars.back().height = std::max(bars.back().height, height);
        }
        inBar = height > 0;
    }
    return bars;
}

TEST_F(AnalyseWindowTest, ThePaintedBarsStandAsHighAsTheCounts) {
    const QColor navy(0x00, 0x00, 0x80);
    // Below the legend, whose filled square is the bars' colour too.
    constexpr int belowLegend = 20;
    struct PaintCase {
        const char* what;
        QString text;
        std::map<char, int> counts; // the letters that have bars
    };
    QString ascending;
    std::map<char, int> ascendingCounts;
    for (int letter = 0; letter < 26; ++letter) {
        ascending += QString(letter + 1, QChar(u'a' + letter));
        ascendingCounts[static_cast<char>('A' + letter)] = letter + 1;
    }
    const PaintCase cases[] = {
        {"every letter, 1 to 26 times", ascending, ascendingCounts},
        {"four letters",
         QStringLiteral("Hallo ").repeated(10),
         {{'A', 10}, {'H', 10}, {'L', 20}, {'O', 10}}},
    };
    for (const PaintCase& c : cases) {
        SCOPED_TRACE(c.what);
        PasteReplacingAll(Form2->Memo1, c.text);
        Click(Form2->BitBtn2);
        const QImage chart = Form2->PaintBox1->Handle()->grab().toImage();
        const std::vector<Bar> bars = FilledBars(chart, navy, belowLegend);
        ASSERT_EQ(bars.size(), c.counts.size());
        const int tallest = std::max_element(c.counts.begin(), c.counts.end(), [](auto a, auto b) {
                                return a.second < b.second;
                            })->second;
        const int tallestHeight = std::max_element(bars.begin(), bars.end(), [](Bar a, Bar b) {
                                      return a.height < b.height;
                                  })->height;
        ASSERT_GT(tallestHeight, 20);
        std::size_t i = 0;
        int lastLeft = -1;
        for (const auto& [letter, count] : c.counts) {
            SCOPED_TRACE(std::string(1, letter));
            const double expected = static_cast<double>(count) / tallest * tallestHeight;
            EXPECT_NEAR(bars[i].height, expected, 1.0);
            // Left to right in the order of the alphabet.
            EXPECT_GT(bars[i].left, lastLeft);
            lastLeft = bars[i].left;
            ++i;
        }
    }
}

TEST_F(AnalyseWindowTest, BeforeAnyTextTheChartShowsTheGermanOutlinesAlone) {
    const QImage chart = Form2->PaintBox1->Handle()->grab().toImage();
    EXPECT_TRUE(FilledBars(chart, QColor(0x00, 0x00, 0x80), 20).empty());
    // 24 German letters are high enough to show an outline; J, X, Y and Q
    // are shown as a line at least.
    const std::vector<Bar> outlines = FilledBars(chart, QColor(0x80, 0x00, 0x00), 20);
    EXPECT_EQ(outlines.size(), 26u);
}

// Each paint goes through the same event path as a click: the event record
// has it as a handler run of the analysis form, and the log prints it.
std::vector<std::string>* capturedLines = nullptr;
void Capture(QtMsgType, const QMessageLogContext& context, const QString& message) {
    if (capturedLines != nullptr && context.category != nullptr &&
        std::string_view(context.category) == "quendrel.events") {
        capturedLines->push_back(message.toStdString());
    }
}

TEST_F(AnalyseWindowTest, EachPaintIsAHandlerRunInTheEventRecord) {
    std::vector<std::string> lines;
    capturedLines = &lines;
    QLoggingCategory::setFilterRules(QStringLiteral("quendrel.events.debug=true"));
    const QtMessageHandler previous = qInstallMessageHandler(Capture);
    vcl::record::Clear();
    PasteReplacingAll(Form2->Memo1, QStringLiteral("Hallo Welt"));
    Click(Form2->BitBtn2);
    Form2->PaintBox1->Handle()->repaint();
    Settle();
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    capturedLines = nullptr;

    const auto ranHandler = [](std::string_view control, std::string_view handler) {
        for (const vcl::record::Run& run : vcl::record::Runs()) {
            if (run.form == "TForm2" && run.control == control && run.handler == handler &&
                run.ran && run.ended) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(ranHandler("BitBtn2", "BitBtn2Click"));
    EXPECT_TRUE(ranHandler("PaintBox1", "PaintBox1Paint"));
    const auto printed = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(printed("PaintBox1.OnPaint -> TForm2::PaintBox1Paint"));
    // The analysis's changes are in its click's run, with their lines.
    const auto& runs = vcl::record::Runs();
    const auto click = std::find_if(runs.begin(), runs.end(), [](const vcl::record::Run& run) {
        return run.handler == "BitBtn2Click";
    });
    ASSERT_NE(click, runs.end());
    EXPECT_TRUE(
        std::any_of(click->rows.begin(), click->rows.end(), [](const vcl::record::Row& row) {
            return row.IsChange() && row.owner == "Edit1" && row.where.line() > 0;
        }));
}

TEST_F(AnalyseWindowTest, ScreenReadersHearTheProposedKey) {
    EncryptInMainWindow(Prose(2), 3);
    ActivateForm2();
    HeardAnnouncements heard;
    Click(Form2->BitBtn1);
    Settle();
    ASSERT_FALSE(heard.messages.empty());
    EXPECT_TRUE(heard.messages.back().contains(QString::fromUtf8("Vermuteter Schl\u00FCssel: D")))
        << heard.messages.back().toStdString();
    // Every control has a name a screen reader can say.
    for (const auto& component : Form2->Components()) {
        QWidget* widget = component->Handle();
        const bool named = !widget->accessibleName().isEmpty() ||
                           !widget->property("title").toString().isEmpty() ||
                           !widget->property("text").toString().isEmpty();
        EXPECT_TRUE(named) << component->Name();
    }
}

// The keyboard alone: the first stop takes the output over, Alt+letters
// press the buttons, Tab runs through every stop and wraps.
TEST_F(AnalyseWindowTest, TheKeyboardAlone) {
    EncryptInMainWindow(Prose(4), 10);
    ActivateForm2();
    ASSERT_EQ(Form2->ActiveControl(), Form2->BitBtn1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    Settle();
    EXPECT_EQ(Verdict(), KeyVerdict + "K");

    PasteReplacingAll(Form2->Memo1, QStringLiteral("Ein kurzer Satz"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    Settle();
    EXPECT_EQ(EditShown(Form2->Edit3), "13");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
    Settle();
    EXPECT_EQ(Verdict(), KeyVerdict + "K");

    Form2->SetActiveControl(Form2->Memo1);
    Settle();
    std::vector<std::string> stops;
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Settle();
        stops.push_back(Form2->ActiveControl() ? Form2->ActiveControl()->Name() : "<none>");
        if (stops.back() == "Memo1") {
            break;
        }
    }
    const std::vector<std::string> expected = {"BitBtn1", "BitBtn2",     "Edit3",
                                               "BitBtn3", "StringGrid1", "Edit1",
                                               "Edit2",   "StringGrid2", "Memo1"};
    EXPECT_EQ(stops, expected);
}

// Closing the analysis window leaves the program running; shown again, as
// the function key shows it, its buttons work.
TEST_F(AnalyseWindowTest, ClosedAndShownAgainItStillWorks) {
    Click(Form2->BitBtn3);
    Settle();
    EXPECT_FALSE(Form2->Handle()->isVisible());
    EXPECT_TRUE(Form1->Handle()->isVisible());
    Form2->Handle()->show();
    ActivateForm2();
    PasteReplacingAll(Form2->Memo1, QStringLiteral("Hallo"));
    Click(Form2->BitBtn2);
    EXPECT_EQ(EditShown(Form2->Edit3), "5");
}

// Opening the analysis window changes not a pixel of the main window.
TEST_F(AnalyseWindowTest, TheMainWindowLooksTheSameWithItOpen) {
    delete Form2;
    Form2 = nullptr;
    Form1->Handle()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1->Handle()));
    Settle();
    const QImage alone = Form1->Handle()->grab().toImage();
    Application->CreateForm(Form2);
    Form2->Show();
    ActivateForm2();
    PasteReplacingAll(Form2->Memo1, QStringLiteral("Hallo Welt"));
    Click(Form2->BitBtn2);
    Form1->Handle()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1->Handle()));
    Settle();
    EXPECT_EQ(Form1->Handle()->grab().toImage(), alone);
}

} // namespace
} // namespace wintest
