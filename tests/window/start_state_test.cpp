// The window as it opens: every control where it belongs, with its text,
// font and colour, the key B in the Encrypt direction, and the work not begun.
#include "cp1252.h"
#include "vcl/detail/FramedBox.h"
#include "window_fixture.h"
#include "window_model.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include <optional>

namespace wintest {
namespace {

// A font as the component names it, with its size in pixels rather than points.
struct FontSpec {
    const char* name;
    int pixels;
    bool bold;
    bool italic;
};

// FormFont is the default; the others belong to the title, StaticText3 to 6, the key edits Edit1
// and Edit2, and the length and memo displays.
constexpr FontSpec FormFont{"MS Sans Serif", 11, false, false};
constexpr FontSpec TitleFont{"Times New Roman", 21, true, true};
constexpr FontSpec DateFont{"Times New Roman", 13, true, true};
constexpr FontSpec KeyFont{"Courier New", 21, true, false};
constexpr FontSpec LengthFont{"Courier New", 13, true, false};

// left and top are relative to the control named in parent, which FormPosition resolves; a text of
// nullopt means the text is not compared.
struct ExpectedControl {
    const char* name;
    const char* parent;
    int left, top, width, height;
    std::optional<std::string> text; // caption, or an edit's text
    FontSpec font;
    QColor color; // of the text
};

const QColor Black(0, 0, 0);
const QColor Maroon(128, 0, 0);
const QColor Green(0, 128, 0);
const QColor Red(255, 0, 0);
// The caption BitBtn4 and BitBtn7 both open with, held as code-page bytes like every expected text
// here.
const std::string Groups = "F\xFCnfer-Gruppen schalten";

// Parents are found by name, so the order of rows does not matter; Form1 has no row of its own,
// and that is where FormPosition stops climbing.
const std::vector<ExpectedControl>& Controls() {
    static const std::vector<ExpectedControl> controls = {
        {"Panel1", "Form1", 8, 8, 1185, 329, std::nullopt, FormFont, Black},
        {"StatusBar1", "Form1", 0, 340, 1199, 19, std::nullopt, FormFont, Black},
        {"StaticText1", "Panel1", 24, 16, 383, 28, "Event-Handler am Beispiel C\xC4SAR-Chiffre",
         TitleFont, Maroon},
        {"StaticText3", "Panel1", 808, 16, 64, 20, "Begonnen:", DateFont, Green},
        {"StaticText4", "Panel1", 880, 16, 66, 20, "26.03.2026", DateFont, Green},
        {"StaticText5", "Panel1", 960, 16, 133, 20, "Aktueller Arbeitsstand:", DateFont, Red},
        {"StaticText6", "Panel1", 1104, 16, 66, 20, "15.04.2026", DateFont, Red},
        {"Edit3", "Panel1", 136, 88, 65, 24, "?", LengthFont, Black},
        {"GroupBox1", "Panel1", 16, 56, 537, 265, "Eingabe-Parameter", FormFont, Black},
        {"BitBtn1", "GroupBox1", 8, 232, 193, 25,
         "S&chlie\xDF"
         "en",
         FormFont, Black},
        {"UpDown1", "GroupBox1", 392, 24, 17, 25, std::nullopt, FormFont, Black},
        {"Edit1", "GroupBox1", 368, 24, 25, 31, "B", KeyFont, Black},
        {"StaticText2", "GroupBox1", 248, 16, 59, 17, "Versatzwert", FormFont, Black},
        {"Memo1", "GroupBox1", 8, 64, 409, 89, std::nullopt, FormFont, Black},
        {"Edit2", "GroupBox1", 320, 24, 33, 31, "1", KeyFont, Black},
        {"RadioGroup1", "GroupBox1", 216, 160, 193, 97, "Arbeitsrichtung", FormFont, Black},
        {"BitBtn2", "GroupBox1", 8, 200, 193, 25, "Encrypt", FormFont, Black},
        {"BitBtn3", "GroupBox1", 8, 168, 193, 25, "Bereinigen", FormFont, Black},
        {"StaticText7", "GroupBox1", 16, 32, 93, 17, "L\xE4nge Eingabetext", FormFont, Black},
        {"StringGrid1", "GroupBox1", 424, 24, 105, 233, std::nullopt, FormFont, Black},
        {"GroupBox2", "Panel1", 560, 56, 233, 265, "Zwischenparameter", FormFont, Black},
        {"Memo2", "GroupBox2", 8, 24, 217, 89, "", LengthFont, Green},
        {"BitBtn4", "GroupBox2", 8, 120, 217, 25, Groups, FormFont, Black},
        {"Edit4", "GroupBox2", 176, 152, 49, 24, "?", LengthFont, Black},
        {"StaticText8", "GroupBox2", 8, 152, 110, 17, "L\xE4nge bereinigter Text", FormFont, Black},
        {"GroupBox3", "Panel1", 800, 56, 377, 265, "Ausgabe-Parameter", FormFont, Black},
        {"Memo3", "GroupBox3", 8, 24, 361, 89, "", LengthFont, Red},
        {"BitBtn6", "GroupBox3", 8, 152, 217, 25, "&Wiederholen", FormFont, Black},
        {"BitBtn7", "GroupBox3", 8, 120, 217, 25, Groups, FormFont, Black},
    };
    return controls;
}

// Where a control of the table stands within the form.
QPoint FormPosition(const ExpectedControl& expected) {
    // Adds each ancestor's offset until a parent has no row. For Memo2: (8, 24) + GroupBox2 (560,
    // 56) + Panel1 (8, 8) = (576, 88).
    QPoint at(expected.left, expected.top);
    for (const ExpectedControl& parent : Controls()) {
        if (std::string_view(parent.name) == expected.parent) {
            return at + FormPosition(parent);
        }
    }
    return at;
}

// The component's own idea of its text, and what its widget shows.
std::pair<std::string, std::string> TextOf(TControl* control) {
    // The text is taken from the first component type that matches; a control of none of these
    // types keeps its text empty.
    QWidget* w = control->Handle();
    std::string own;
    if (auto* b = dynamic_cast<TBitBtn*>(control)) {
        own = b->Caption();
    } else if (auto* s = dynamic_cast<TStaticText*>(control)) {
        own = s->Caption();
    } else if (auto* g = dynamic_cast<TGroupBox*>(control)) {
        own = g->Caption();
    } else if (auto* r = dynamic_cast<TRadioGroup*>(control)) {
        own = r->Caption();
    } else if (auto* e = dynamic_cast<TEdit*>(control)) {
        own = e->Text();
    } else if (auto* m = dynamic_cast<TMemo*>(control)) {
        own = m->Text();
    }
    // The widget kinds are tried in order, then the first QLabel below the widget; if none is
    // found, the marker text remains and the comparison fails.
    QString shown = "<no text widget>";
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        shown = b->text();
    } else if (auto* g = dynamic_cast<vcl::FramedBox*>(w)) {
        shown = g->Caption(); // what it paints in its frame
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        shown = e->text();
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        shown = m->toPlainText();
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        shown = l->text();
    } else if (auto* l2 = w->findChild<QLabel*>()) {
        shown = l2->text();
    }
    // The widget's text is converted to code-page bytes, so both strings compare against the
    // table's byte strings.
    return {own, EncodeCp1252(shown)};
}

// The title is checked both as the window shows it and as the component holds it; the double blank
// is part of the expected text.
TEST_F(WindowTest, FormOpensWithItsCaptionSizeAndFont) {
    QWidget* window = Form1->Handle()->window();
    EXPECT_EQ(EncodeCp1252(window->windowTitle()),
              "Demonstrations-Software zur Anwendung  von Event-Handlern");
    EXPECT_EQ(Form1->Caption(), "Demonstrations-Software zur Anwendung  von Event-Handlern");
    // The outer 1215 x 397 of the original frame leaves this client area.
    EXPECT_EQ(FormWidget()->size(), QSize(1199, 359));
    EXPECT_EQ(window->pos(), QPoint(268, 277));
    EXPECT_EQ(FormWidget()->font().pixelSize(), 11);
}

// SCOPED_TRACE tags every failure with the control's name; a failed ASSERT ends the whole test,
// not just this control.
TEST_F(WindowTest, EveryControlOpensInPlaceWithItsTextFontAndColour) {
    for (const ExpectedControl& expected : Controls()) {
        SCOPED_TRACE(expected.name);
        TControl* control = Form1->FindComponent(expected.name);
        ASSERT_NE(control, nullptr);
        QWidget* w = control->Handle();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        // The position is measured against the form widget, so it matches the summed table offsets
        // whatever widgets Qt actually places in between.
        EXPECT_EQ(w->mapTo(FormWidget(), QPoint(0, 0)), FormPosition(expected));
        EXPECT_EQ(w->size(), QSize(expected.width, expected.height));
        if (expected.text) {
            // Both the component's text and the painted text must match, so a caption the
            // component holds but does not show still fails.
            const auto [own, shown] = TextOf(control);
            EXPECT_EQ(own, *expected.text);
            EXPECT_EQ(shown, *expected.text);
        }
        EXPECT_EQ(control->Font().Name, expected.font.name);
        const QFont font = w->font();
        EXPECT_EQ(font.pixelSize(), expected.font.pixels);
        EXPECT_EQ(font.bold(), expected.font.bold);
        EXPECT_EQ(font.italic(), expected.font.italic);
        // Whatever family stands in for the named one, a Courier stays monospaced.
        EXPECT_EQ(QFontInfo(font).fixedPitch(),
                  std::string_view(expected.font.name) == "Courier New");
        // Disabled buttons grey out as usual; the colour they are given is the active one.
        EXPECT_EQ(w->palette().color(QPalette::Active, w->foregroundRole()), expected.color);
    }
}

// Edit3 belongs to the panel yet must show over the first group box, beside
// its label there.
TEST_F(WindowTest, InputLengthShowsOverTheInputGroupBesideItsLabel) {
    // childAt returns the topmost widget at the edit's centre; a group box drawn over the edit
    // would be returned instead. A child of the edit is accepted too.
    QWidget* edit = Form1->Edit3->Handle();
    const QPoint centre = edit->mapTo(FormWidget(), edit->rect().center());
    QWidget* top = FormWidget()->childAt(centre);
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top == edit || edit->isAncestorOf(top));
    // Edit3 at (136, 88) in Panel1 sits at form y 96, and StaticText7 at y 32 + 56 + 8 = 96 as
    // well.
    EXPECT_EQ(edit->mapTo(FormWidget(), QPoint(0, 0)).y(),
              Form1->StaticText7->Handle()->mapTo(FormWidget(), QPoint(0, 0)).y());
}

// A model freshly built from the sample text describes the opening state. Its warning entry is
// dropped because no action ran and Observe does not report boxes.
TEST_F(WindowTest, WorkStartsAtKeyBEncryptingWithLengthsUnknown) {
    const Observation seen = Observe();
    WindowModel start(Form1->Memo1->Text());
    Observation expected = start.Expected();
    expected.erase("Warning");
    for (const auto& [key, value] : expected) {
        EXPECT_EQ(seen.at(key), value) << key;
    }
    // Edit2 shows position - 'A', as the key step's line reads, so a minimum of 66 opens with the
    // 1 Edit2 shows.
    EXPECT_EQ(Form1->UpDown1->Min(), 66);
    EXPECT_EQ(Form1->UpDown1->Max(), 90);
    EXPECT_TRUE(Form1->UpDown1->Handle()->isVisible());
    EXPECT_TRUE(Form1->RadioGroup1->Handle()->isVisible());
    const std::vector<std::string> items{"Encrypt", "Decrypt"};
    EXPECT_EQ(Form1->RadioGroup1->Items(), items);
    std::vector<std::string> shownItems;
    for (QRadioButton* radio : Form1->RadioGroup1->Handle()->findChildren<QRadioButton*>()) {
        shownItems.push_back(EncodeCp1252(radio->text()));
    }
    EXPECT_EQ(shownItems, items);
    // All four edits are display-only: disabled both in the component and in its widget, while the
    // three memos stay enabled.
    for (TEdit* edit : {Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Edit4}) {
        EXPECT_FALSE(edit->Enabled());
        EXPECT_FALSE(edit->Handle()->isEnabled());
    }
    for (TMemo* memo : {Form1->Memo1, Form1->Memo2, Form1->Memo3}) {
        EXPECT_TRUE(memo->Handle()->isEnabled());
    }
    // The form's working state starts empty, which is why both length displays open with "?".
    EXPECT_EQ(InputText, "");
    EXPECT_EQ(CleanLength, 0);
}

TEST_F(WindowTest, GridOpensWithTheTableForKeyB) {
    TStringGrid* grid = Form1->StringGrid1;
    EXPECT_EQ(grid->ColCount(), 2);
    EXPECT_EQ(grid->RowCount(), 27);
    EXPECT_EQ(GridShown(0, 0), "Plain");
    EXPECT_EQ(GridShown(1, 0), "Cipher");
    for (int row = 1; row <= 26; ++row) {
        SCOPED_TRACE(row);
        // Row r of column 1 holds 'A' + r % 26, e.g. row 1 gives B and row 26 gives A: the table
        // for offset 1, as TableRows computes it.
        EXPECT_EQ(GridShown(0, row), std::string(1, static_cast<char>('A' + row - 1)));
        EXPECT_EQ(GridShown(1, row), std::string(1, static_cast<char>('A' + row % 26)));
    }
    // The grid's handle may be the table view itself or a widget holding one, so both are tried.
    auto* view = qobject_cast<QTableView*>(grid->Handle());
    if (view == nullptr) {
        view = grid->Handle()->findChild<QTableView*>();
    }
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->columnWidth(0), 40);
    EXPECT_EQ(view->columnWidth(1), 40);
    // The fixed row is the header above the columns; the others are the table's rows.
    EXPECT_EQ(view->horizontalHeader()->height(), 15);
    EXPECT_EQ(view->rowHeight(0), 15);
    // Checks the first and the last model row; the header row is measured separately above.
    EXPECT_EQ(view->rowHeight(view->model()->rowCount() - 1), 15);
    // 26 rows of 15 pixels plus the 15-pixel header need 405 pixels, more than the grid's 233, so
    // the scroll bar must be able to appear.
    EXPECT_NE(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(view->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(WindowTest, StatusBarOpensWithNinePanels) {
    struct PanelSpec {
        int width;
        std::string text;
    };
    const std::vector<PanelSpec> panels = {
        {100, "Aktueller Key"},
        {50, "A"},
        {150, "Arbeitsrichtung"},
        {100, "Encrypt"},
        {150, "L\xE4nge Eingabetext"},
        {50, "?"},
        {150, "L\xE4nge bereinigter Text"},
        {50, "?"},
        {50, ""},
    };
    // Each panel is drawn by its own QLabel, so exactly nine labels must exist below the status
    // bar for PanelShown to read.
    ASSERT_EQ(Form1->StatusBar1->PanelCount(), 9);
    const auto labels = Form1->StatusBar1->Handle()->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 9);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const PanelSpec& expected = panels[static_cast<std::size_t>(i)];
        EXPECT_EQ(Form1->StatusBar1->Panels(i).Text(), expected.text);
        EXPECT_EQ(PanelShown(i), expected.text);
        EXPECT_EQ(Form1->StatusBar1->Panels(i).Width(), expected.width);
    }
}

// The opening sample must give the cleaning something to do: accented letters, punctuation and
// exactly one doubled blank, but no digits.
TEST_F(WindowTest, SampleTextGivesCleaningSomethingToDo) {
    const std::string sample = Form1->Memo1->Text();
    EXPECT_EQ(MemoShown(Form1->Memo1), sample);
    // Lines are counted by their CRLF separators: n separators give n + 1 lines, so 10 give 11.
    std::size_t lines = 1;
    for (std::size_t at = sample.find("\r\n"); at != std::string::npos;
         at = sample.find("\r\n", at + 2)) {
        ++lines;
    }
    EXPECT_EQ(lines, 11u);
    for (const char* wanted : {"\xE4", "\xF6", "\xFC", "\xDF", "  ", ",", ".", "'"}) {
        EXPECT_NE(sample.find(wanted), std::string::npos) << "lacks '" << wanted << "'";
    }
    EXPECT_EQ(sample.find_first_of("0123456789"), std::string::npos);
    // Runs of three or more blanks are excluded here, so the count below, which steps 2 bytes past
    // each match, counts true pairs.
    EXPECT_EQ(sample.find("   "), std::string::npos) << "more than one blank doubled";
    std::size_t doubled = 0;
    for (std::size_t at = sample.find("  "); at != std::string::npos;
         at = sample.find("  ", at + 2)) {
        ++doubled;
    }
    EXPECT_EQ(doubled, 1u);
    EXPECT_NE(sample.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos);
    EXPECT_NE(sample.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos);
}

// Screen readers name each display after the label the eye reads beside it.
TEST_F(WindowTest, EditsAndMemosCarryTheirLabelsAsAccessibleNames) {
    // The names are compared as code-page bytes against the label's caption, so both sides use the
    // same encoding.
    const std::pair<TControl*, TStaticText*> labelled[] = {
        {Form1->Edit2, Form1->StaticText2},
        {Form1->Edit3, Form1->StaticText7},
        {Form1->Edit4, Form1->StaticText8},
    };
    for (const auto& [control, label] : labelled) {
        SCOPED_TRACE(control->Name());
        EXPECT_EQ(EncodeCp1252(control->Handle()->accessibleName()), label->Caption());
    }
    // Those without a label of their own are named for what they hold.
    const std::pair<TControl*, std::string> named[] = {
        {Form1->Edit1, "Schl\xFCsselbuchstabe"},
        {Form1->Memo1, "Eingabetext"},
        {Form1->Memo2, "Bereinigter Text"},
        {Form1->Memo3, "Ausgabetext"},
    };
    for (const auto& [control, name] : named) {
        SCOPED_TRACE(control->Name());
        EXPECT_EQ(EncodeCp1252(control->Handle()->accessibleName()), name);
    }
}

} // namespace
} // namespace wintest
