// The window driven by the keyboard alone: the tab order through the road,
// the whole road by key presses, and what Enter and Escape do where.
#include "cp1252.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <functional>

namespace wintest {
namespace {

// The control with the focus by its name; inside the radio group, the item too.
std::string FocusName() {
    TControl* control = Form1->ActiveControl();
    if (control == nullptr || QApplication::focusWidget() == nullptr) {
        return "<none>";
    }
    std::string name = control->Name();
    if (auto* item = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        item != nullptr && control == Form1->RadioGroup1) {
        name += "[" + EncodeCp1252(item->text()) + "]";
    }
    return name;
}

// One key pressed and released on whatever has the focus, as the keyboard sends it.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) {
        target = Form1->Handle()->window();
    }
    QTest::keyClick(target, key, modifiers);
    Settle();
}

void Tab(int times = 1) {
    for (int i = 0; i < times; ++i) {
        Press(Qt::Key_Tab);
    }
}

void BackTab(int times = 1) {
    for (int i = 0; i < times; ++i) {
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
    }
}

// The stops met by Tab (or Shift+Tab) until the focus is back where it
// started, the start last; at most a few rounds, should it never come back.
std::vector<std::string> TabRound(bool forward) {
    const std::string start = FocusName();
    std::vector<std::string> met;
    for (int i = 0; i < 40; ++i) {
        forward ? Tab() : BackTab();
        met.push_back(FocusName());
        if (met.back() == start) {
            break;
        }
    }
    return met;
}

// A round as a cycle that begins at the window's first stop.
std::vector<std::string> FromFirstStop(std::vector<std::string> round) {
    const auto first = std::find(round.begin(), round.end(), "BitBtn1");
    std::rotate(round.begin(), first, round.end());
    return round;
}

struct TabCase {
    const char* when;
    std::function<void()> road; // by mouse, as the other tests walk it
    std::vector<std::string> cycle;
};

void PrintTo(const TabCase& c, std::ostream* out) {
    *out << c.when;
}

class TabOrder : public WindowTest, public ::testing::WithParamInterface<TabCase> {};

// Tab runs through the usable stops in the layout's order, group by group,
// skips what is disabled, is one stop in the radio group, and wraps around;
// Shift+Tab runs the same cycle backwards.
TEST_P(TabOrder, RunsThroughTheUsableStopsInTheLayoutsOrder) {
    const TabCase& c = GetParam();
    c.road();
    Settle();
    Form1->SetActiveControl(Form1->Memo1);
    Settle();
    ASSERT_EQ(FocusName(), "Memo1");

    const std::vector<std::string> forwards = TabRound(true);
    EXPECT_EQ(FromFirstStop(forwards), c.cycle);
    ASSERT_EQ(FocusName(), "Memo1");
    std::vector<std::string> backwards = TabRound(false);
    std::reverse(backwards.begin(), backwards.end());
    // Reversed, the backward round ends where the forward one began.
    std::rotate(backwards.begin(), backwards.begin() + 1, backwards.end());
    EXPECT_EQ(FromFirstStop(backwards), c.cycle);
}

const std::vector<TabCase>& TabCases() {
    static const std::vector<TabCase> cases = {
        {"AtStart",
         [] {},
         {"BitBtn1", "UpDown1", "Memo1", "RadioGroup1[Encrypt]", "BitBtn3", "StringGrid1", "Memo2",
          "Memo3", "BitBtn7"}},
        {"AfterCleaning",
         [] { Click(Form1->BitBtn3); },
         {"BitBtn1", "UpDown1", "Memo1", "RadioGroup1[Encrypt]", "BitBtn2", "StringGrid1", "Memo2",
          "BitBtn4", "Memo3", "BitBtn7"}},
        {"AfterEncrypting",
         [] {
             Click(Form1->BitBtn3);
             Click(Form1->BitBtn2);
         },
         {"BitBtn1", "UpDown1", "Memo1", "RadioGroup1[Encrypt]", "StringGrid1", "Memo2", "BitBtn4",
          "Memo3", "BitBtn6", "BitBtn7"}},
        {"AfterResetEncrypting",
         [] {
             Click(Form1->BitBtn3);
             Click(Form1->BitBtn2);
             Click(Form1->BitBtn6);
         },
         {"BitBtn1", "UpDown1", "Memo1", "RadioGroup1[Encrypt]", "BitBtn3", "StringGrid1", "Memo2",
          "BitBtn4", "Memo3", "BitBtn6", "BitBtn7"}},
        {"AfterResetDecrypting",
         [] {
             ClickRadioItem(1);
             TypeReplacingAll(Form1->Memo1, QStringLiteral("IBMMPXFMU"));
             Click(Form1->BitBtn3);
             Click(Form1->BitBtn2);
             Click(Form1->BitBtn6);
         },
         {"BitBtn1", "UpDown1", "Memo1", "RadioGroup1[Decrypt]", "BitBtn2", "StringGrid1", "Memo2",
          "BitBtn4", "Memo3", "BitBtn6", "BitBtn7"}},
    };
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Window, TabOrder, ::testing::ValuesIn(TabCases()),
                         [](const auto& info) { return std::string(info.param.when); });

TEST_F(WindowTest, TheFocusStartsInTheInputText) {
    EXPECT_EQ(FocusName(), "Memo1");
    EXPECT_EQ(Form1->ActiveControl(), Form1->Memo1);
}

// The whole road without a mouse: every step is a key press.
TEST_F(WindowTest, TheWholeRoadByKeyboardAlone) {
    ASSERT_EQ(FocusName(), "Memo1");
    Press(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Hallo Welt"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(Form1->Memo1->Text(), "Hallo Welt") << "Tab leaves the memo and types nothing";

    Tab();
    ASSERT_EQ(FocusName(), "BitBtn3");
    Press(Qt::Key_Space);
    EXPECT_EQ(MemoShown(Form1->Memo2), "HALLOWELT");
    EXPECT_EQ(EditShown(Form1->Edit4), "9");
    EXPECT_EQ(FocusName(), "BitBtn2") << "the clean button passed the focus to the next step";

    BackTab(3);
    ASSERT_EQ(FocusName(), "UpDown1");
    Press(Qt::Key_Up);
    EXPECT_EQ(EditShown(Form1->Edit1), "C");
    EXPECT_EQ(EditShown(Form1->Edit2), "2");
    EXPECT_EQ(PanelShown(1), "67");
    EXPECT_EQ(GridShown(1, 1), "C");

    Tab(3);
    ASSERT_EQ(FocusName(), "BitBtn2");
    Press(Qt::Key_Return);
    EXPECT_EQ(MemoShown(Form1->Memo3), "JCNNQYGNV");
    ASSERT_EQ(FocusName(), "BitBtn7") << "the action button passed the focus to the next step";
    Press(Qt::Key_Return);
    EXPECT_EQ(MemoShown(Form1->Memo3), "JCNNQ YGNV");
    EXPECT_EQ(ButtonShown(Form1->BitBtn7), "Blocktext");

    Press(Qt::Key_W, Qt::AltModifier);
    EXPECT_EQ(MemoShown(Form1->Memo3), "");
    EXPECT_EQ(ButtonShown(Form1->BitBtn7), EncodeCp1252(QStringLiteral("Fünfer-Gruppen schalten")));

    Tab(4);
    ASSERT_EQ(FocusName(), "RadioGroup1[Encrypt]");
    Press(Qt::Key_Down);
    EXPECT_EQ(FocusName(), "RadioGroup1[Decrypt]");
    EXPECT_EQ(Form1->RadioGroup1->ItemIndex(), 1);
    EXPECT_EQ(PanelShown(3), "Decrypt");
    EXPECT_EQ(ButtonShown(Form1->BitBtn2), "Decrypt");

    BackTab();
    ASSERT_EQ(FocusName(), "Memo1");
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("JCNNQYGNV"));
    Tab(2);
    ASSERT_EQ(FocusName(), "BitBtn3");
    Press(Qt::Key_Space);
    EXPECT_EQ(MemoShown(Form1->Memo2), "JCNNQYGNV");
    ASSERT_EQ(FocusName(), "BitBtn2");
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(MemoShown(Form1->Memo3), "HALLOWELT");

    Press(Qt::Key_C, Qt::AltModifier);
    EXPECT_FALSE(Form1->Handle()->isVisible()) << "Alt+C closes the window";
}

// Enter where no button has the focus presses the first usable default
// button, except in a memo, where it starts a new line.
struct EnterCase {
    const char* place;
    bool pressesTheDefault;
};

void PrintTo(const EnterCase& c, std::ostream* out) {
    *out << c.place;
}

class EnterOutsideButtons : public WindowTest, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterOutsideButtons, PressesTheFirstUsableDefaultButtonButNotInAMemo) {
    auto* place = Form1->FindComponent(GetParam().place);
    ASSERT_NE(place, nullptr);
    Click(Form1->BitBtn3);
    Form1->SetActiveControl(place);
    Settle();
    ASSERT_EQ(Form1->ActiveControl(), place);
    Press(Qt::Key_Return);
    const bool pressed = GetParam().pressesTheDefault;
    EXPECT_EQ(!MemoShown(Form1->Memo3).empty(), pressed);
    EXPECT_EQ(Form1->BitBtn2->Enabled(), !pressed);
    EXPECT_EQ(ButtonShown(Form1->BitBtn4), EncodeCp1252(QStringLiteral("Fünfer-Gruppen schalten")))
        << "the second default button stays untouched";
}

INSTANTIATE_TEST_SUITE_P(Window, EnterOutsideButtons,
                         ::testing::Values(EnterCase{"UpDown1", true},
                                           EnterCase{"RadioGroup1", true},
                                           EnterCase{"StringGrid1", true},
                                           EnterCase{"Memo2", false}),
                         [](const auto& info) { return std::string(info.param.place); });

// The window has no cancel button: Escape changes nothing, wherever it is typed.
TEST_F(WindowTest, EscapeDoesNothing) {
    Click(Form1->BitBtn3);
    Form1->SetActiveControl(Form1->Memo1);
    Settle();
    const Observation before = Observe();
    for (int stop = 0; stop < 12; ++stop) {
        SCOPED_TRACE(FocusName());
        Press(Qt::Key_Escape);
        EXPECT_TRUE(Form1->Handle()->isVisible());
        Tab();
    }
    EXPECT_EQ(Observe(), before);
}

// Up and Down on the focused up-down control are clicks on its arrows,
// with no event at either end of the range.
TEST_F(WindowTest, UpAndDownOnTheUpDownControlStepTheKeyWithinItsRange) {
    Form1->SetActiveControl(Form1->UpDown1);
    Settle();
    ASSERT_EQ(FocusName(), "UpDown1");
    Press(Qt::Key_Down);
    EXPECT_EQ(EditShown(Form1->Edit1), "B");
    EXPECT_EQ(PanelShown(1), "A") << "no event at the lower end";
    for (int i = 0; i < 30; ++i) {
        Press(Qt::Key_Up);
    }
    EXPECT_EQ(Form1->UpDown1->Position(), 90);
    EXPECT_EQ(EditShown(Form1->Edit1), "Z");
    EXPECT_EQ(EditShown(Form1->Edit2), "25");
    Press(Qt::Key_Down);
    EXPECT_EQ(EditShown(Form1->Edit1), "Y");
    EXPECT_EQ(PanelShown(1), "89");
}

// However far the grid scrolls, its header row stays on top.
TEST_F(WindowTest, TheGridsHeaderRowStaysInViewAtItsLastRow) {
    Form1->SetActiveControl(Form1->StringGrid1);
    Settle();
    ASSERT_EQ(FocusName(), "StringGrid1");
    for (int i = 0; i < 30; ++i) {
        Press(Qt::Key_Down);
    }
    auto* view = qobject_cast<QTableView*>(Form1->StringGrid1->Handle());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->verticalScrollBar()->value(), view->verticalScrollBar()->maximum());
    EXPECT_GT(view->verticalScrollBar()->maximum(), 0);
    QHeaderView* header = view->horizontalHeader();
    EXPECT_TRUE(header->isVisible());
    EXPECT_EQ(header->geometry().top(), view->frameWidth());
    EXPECT_EQ(GridShown(0, 0), "Plain");
    EXPECT_EQ(GridShown(1, 0), "Cipher");
    const QRect last = view->visualRect(view->model()->index(25, 1));
    EXPECT_TRUE(view->viewport()->rect().contains(last));
    EXPECT_EQ(view->currentIndex().row(), 25);
    EXPECT_EQ(view->currentIndex().column(), 1);
}

} // namespace
} // namespace wintest
