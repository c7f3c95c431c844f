// Tab and Shift+Tab on a small form: containers in their order, children in
// theirs, only usable stops, one stop for a set of radio buttons, wrapping.
#include "form_fixture.h"
#include "vcl/vcl.h"

#include <QAbstractButton>
#include <string>
#include <vector>

namespace {

class TabOrderTest : public FormFixture {
protected:
    // Panel1 holds, by tab order: Memo1, GroupBox1 (RadioGroup1, BitBtn2),
    // BitBtn1, and a label that is no stop. They are created out of order.
    void SetUp() override {
        FormFixture::SetUp();
        auto* panel = form->Create<TPanel>(form.get(), "Panel1");
        panel->SetBounds(0, 0, 400, 300);
        button1 = form->Create<TBitBtn>(panel, "BitBtn1");
        button1->SetBounds(8, 250, 100, 25);
        button1->SetTabOrder(2);
        auto* label = form->Create<TStaticText>(panel, "StaticText1");
        label->SetCaption("Text");
        label->SetTabOrder(0);
        auto* group = form->Create<TGroupBox>(panel, "GroupBox1");
        group->SetBounds(8, 100, 380, 140);
        group->SetTabOrder(1);
        button2 = form->Create<TBitBtn>(group, "BitBtn2");
        button2->SetBounds(200, 30, 100, 25);
        button2->SetTabOrder(1);
        radio = form->Create<TRadioGroup>(group, "RadioGroup1");
        radio->SetBounds(8, 20, 180, 100);
        radio->SetItems({"Encrypt", "Decrypt"});
        radio->SetItemIndex(0);
        radio->SetTabOrder(0);
        memo = form->Create<TMemo>(panel, "Memo1");
        memo->SetBounds(8, 8, 300, 80);
        memo->SetTabOrder(0);
        form->ApplyTabOrder();
        form->SetActiveControl(memo);
        ShowForm();
    }

    std::string Focused() const {
        TControl* control = form->ActiveControl();
        std::string name = control != nullptr ? control->Name() : "<none>";
        if (auto* item = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
            item != nullptr && control == radio) {
            name += "[" + item->text().toStdString() + "]";
        }
        return name;
    }
    std::vector<std::string> Round(Qt::Key key, int presses) {
        std::vector<std::string> met;
        for (int i = 0; i < presses; ++i) {
            QTest::keyClick(QApplication::focusWidget(), key,
                            key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            met.push_back(Focused());
        }
        return met;
    }

    TMemo* memo = nullptr;
    TRadioGroup* radio = nullptr;
    TBitBtn* button1 = nullptr;
    TBitBtn* button2 = nullptr;
};

TEST_F(TabOrderTest, TabWalksContainersAndChildrenByTheirOrderAndWraps) {
    ASSERT_EQ(Focused(), "Memo1");
    EXPECT_EQ(Round(Qt::Key_Tab, 4),
              (std::vector<std::string>{"RadioGroup1[Encrypt]", "BitBtn2", "BitBtn1", "Memo1"}));
    EXPECT_EQ(Round(Qt::Key_Backtab, 4),
              (std::vector<std::string>{"BitBtn1", "BitBtn2", "RadioGroup1[Encrypt]", "Memo1"}));
    EXPECT_EQ(memo->Text(), "") << "Tab in the memo typed nothing";
}

TEST_F(TabOrderTest, DisabledAndHiddenControlsAreNoStops) {
    button2->SetEnabled(false);
    button1->SetVisible(false);
    radio->SetItemIndex(1);
    EXPECT_EQ(Round(Qt::Key_Tab, 2), (std::vector<std::string>{"RadioGroup1[Decrypt]", "Memo1"}));
}

// A control that loses its use while it holds the focus hands the focus on
// to the next stop, so the keyboard is never left without a place.
TEST_F(TabOrderTest, AFocusedControlThatIsDisabledPassesTheFocusOn) {
    button2->Handle()->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(Focused(), "BitBtn2");
    button2->SetEnabled(false);
    EXPECT_EQ(Focused(), "BitBtn1");
    button1->SetVisible(false);
    EXPECT_EQ(Focused(), "Memo1");
}

} // namespace
