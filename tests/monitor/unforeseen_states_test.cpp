// The states a learner can now reach through the inspector and that the
// window's own buttons never allow: each handler does what its steps say on
// the state there is, no box is left open, nothing is read past a text, and
// the window can still be closed.
#include "inspector_driver.h"
#include "monitor_fixture.h"
#include "quendrel_texts.h"
#include "workbench/workbench.h"

#include <QApplication>
#include <QTest>
#include <functional>

namespace montest {
namespace {

using wintest::Click;
using wintest::Settle;

class UnforeseenStateTest : public MonitorTest {
public:
    void Edit(const char* component, const char* name, const QString& value) {
        ActivateMonitor();
        ASSERT_TRUE(EditInInspector(*monitor, QString::fromLatin1(component),
                                    QString::fromLatin1(name), value))
            << component << "." << name;
        ActivateMain();
    }
};

void TypeAndClean(const QString& text) {
    wintest::TypeReplacingAll(Form1->Memo1, text);
    Click(Form1->BitBtn3);
    Settle();
}

std::string Shifted(const std::string& clean, std::uint8_t offset, workbench::Direction d) {
    return workbench::ShiftText(clean, static_cast<std::int32_t>(clean.size()), offset, d);
}

struct State {
    const char* name;
    std::function<void(UnforeseenStateTest&)> reach; // the edits and clicks that lead there
    std::function<void()> act;
    std::function<void()> expect;
};

TEST_F(UnforeseenStateTest, EachHandlerDoesWhatItsStepsSayOnTheStateThereIs) {
    using workbench::Direction;
    const std::vector<State> states = {
        {"EncryptBeforeAnyCleaning",
         [](UnforeseenStateTest& t) { t.Edit("BitBtn2", "Enabled", "true"); },
         [] { Click(Form1->BitBtn2); },
         [] {
             // Nothing cleaned: nothing to shift, and the buttons follow as after any shift.
             EXPECT_EQ(wintest::MemoShown(Form1->Memo3), "");
             EXPECT_FALSE(Form1->BitBtn2->Enabled());
             EXPECT_TRUE(Form1->BitBtn6->Enabled());
         }},
        {"GroupingWithNothingToGroup",
         [](UnforeseenStateTest& t) { t.Edit("BitBtn4", "Enabled", "true"); },
         [] { Click(Form1->BitBtn4); },
         [] {
             EXPECT_EQ(wintest::MemoShown(Form1->Memo2), "");
             EXPECT_EQ(Form1->BitBtn4->Caption(), texts::ToggleToBlock);
         }},
        {"DecryptWithAnEmptyText",
         [](UnforeseenStateTest& t) {
             wintest::ClickRadioItem(1);
             Settle();
             t.Edit("BitBtn2", "Enabled", "true");
         },
         [] { Click(Form1->BitBtn2); }, [] { EXPECT_EQ(wintest::MemoShown(Form1->Memo3), ""); }},
        {"BereinigenAgainOnALongCleanedText",
         [](UnforeseenStateTest& t) {
             Form1->Memo1->SetText(std::string(300'000, 'a') + " \xC4 3");
             Click(Form1->BitBtn3);
             Settle();
             t.Edit("BitBtn3", "Enabled", "true");
         },
         [] { Click(Form1->BitBtn3); },
         [] {
             const std::string clean = std::string(300'000, 'A') + "AEDREI";
             EXPECT_EQ(CleanText, clean);
             EXPECT_EQ(CleanLength, static_cast<std::int32_t>(clean.size()));
             EXPECT_EQ(Form1->Memo2->Text(), clean);
             EXPECT_EQ(wintest::EditShown(Form1->Edit4), std::to_string(clean.size()));
         }},
        {"ARadioItemBoundToTheShiftHandler",
         [](UnforeseenStateTest& t) {
             TypeAndClean(QStringLiteral("Hallo"));
             t.Edit("RadioGroup1", "OnClick", "BitBtn2Click");
         },
         [] { wintest::ClickRadioItem(1); },
         [] {
             // The shift runs in the direction now chosen; the caption stays,
             // since only RadioGroup1Click sets it.
             EXPECT_EQ(wintest::MemoShown(Form1->Memo3), Shifted("HALLO", 1, Direction::Decrypt));
             EXPECT_EQ(Form1->BitBtn2->Caption(), "Encrypt");
         }},
        {"AnArrowBoundToNothing",
         [](UnforeseenStateTest& t) { t.Edit("UpDown1", "OnClick", QStringLiteral("\u2014")); },
         [] { wintest::ClickArrow(btNext); },
         [] {
             EXPECT_EQ(Form1->UpDown1->Position(), 67);
             EXPECT_EQ(wintest::EditShown(Form1->Edit1), "B"); // no handler followed it
         }},
        {"AnOffsetBeyondTheAlphabet",
         [](UnforeseenStateTest& t) {
             TypeAndClean(QStringLiteral("Hallo Zebra"));
             t.Edit("Edit2", "Text", "27");
         },
         [] { Click(Form1->BitBtn2); },
         [] {
             // 27 goes round to 1: letters stay letters.
             EXPECT_EQ(wintest::MemoShown(Form1->Memo3),
                       Shifted("HALLOZEBRA", 1, Direction::Encrypt));
         }},
        {"AnOffsetThatIsNoNumber",
         [](UnforeseenStateTest& t) {
             TypeAndClean(QStringLiteral("Hallo"));
             t.Edit("Edit2", "Text", QStringLiteral("-x\u00A0\U0001F600"));
         },
         [] { Click(Form1->BitBtn2); },
         [] { EXPECT_EQ(wintest::MemoShown(Form1->Memo3), "HALLO"); }},
        {"APositionEditedToTheTop",
         [](UnforeseenStateTest& t) { t.Edit("UpDown1", "Position", "90"); },
         [] {
             wintest::ClickArrow(btNext); // at the limit: nothing fires
             wintest::ClickArrow(btPrev);
         },
         [] {
             EXPECT_EQ(Form1->UpDown1->Position(), 89);
             EXPECT_EQ(wintest::EditShown(Form1->Edit1), "Y");
             EXPECT_EQ(wintest::EditShown(Form1->Edit2), "24");
         }},
        {"ABitBtnHiddenWhileItHasTheFocus",
         [](UnforeseenStateTest& t) {
             Form1->BitBtn3->Handle()->setFocus(Qt::TabFocusReason);
             t.Edit("BitBtn3", "Visible", "false");
         },
         [] {
             // The focus was on it (the learner's last click); Space now goes elsewhere.
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
         },
         [] {
             EXPECT_NE(QApplication::focusWidget(), Form1->BitBtn3->Handle());
             EXPECT_EQ(CleanLength, 0); // Bereinigen did not run
         }},
    };
    for (const State& state : states) {
        SCOPED_TRACE(state.name);
        TearDown();
        SetUp();
        ASSERT_FALSE(HasFatalFailure());
        state.reach(*this);
        ASSERT_FALSE(HasFatalFailure());
        std::vector<wintest::SeenBox> boxes = wintest::RunClosingBoxes(state.act);
        Settle();
        EXPECT_TRUE(boxes.empty()) << boxes.front().Describe();
        state.expect();
        // Nothing left that keeps the window from closing.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        Form1->Close();
        Settle();
        EXPECT_FALSE(Form1->Handle()->window()->isVisible());
    }
}

} // namespace
} // namespace montest
