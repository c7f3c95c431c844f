/*
 * Drives a two-item radio group through its Qt radio buttons with mouse clicks, arrow keys and
 * program calls. It counts how often OnClick fires and checks ItemIndex each time. The fixture
 * builds the group on the shared form with item 0 selected and shows the form before each test.
 */
#include "form_fixture.h"
#include "vcl/TRadioGroup.h"

#include <QRadioButton>

namespace {

class RadioGroupTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        // The form owns the group, so the fixture keeps only a raw pointer to it.
        group = form->Create<TRadioGroup>(form.get(), "RadioGroup1");
        group->SetBounds(16, 16, 193, 97);
        group->SetProperty("Caption", "Arbeitsrichtung");
        // Items are set as one newline-separated string, and they come back as two entries (see
        // the last test).
        group->SetProperty("Items", "Encrypt\nDecrypt");
        group->SetProperty("ItemIndex", "0");
        // The handler asserts that it is given the group itself, then counts the call. The tests
        // read the count after each action.
        group->OnClick = [this](TObject* sender) {
            EXPECT_EQ(sender, group);
            ++clicks;
        };
        ShowForm();
    }
    // Finds the Qt button for an item by matching its text with Items()[index], so it depends on
    // item texts being distinct. It returns nullptr when no button matches.
    QRadioButton* Item(int index) const {
        const auto buttons = group->Handle()->findChildren<QRadioButton*>();
        for (QRadioButton* button : buttons) {
            if (button->text() == QString::fromStdString(group->Items().at(index))) {
                return button;
            }
        }
        return nullptr;
    }
    // (6, 6) lies inside the button near its top-left corner, so the click lands on the button
    // whatever its width.
    void ClickItem(int index) { QTest::mouseClick(Item(index), Qt::LeftButton, {}, QPoint(6, 6)); }

    TRadioGroup* group = nullptr;
    int clicks = 0;
};

// A click on the item already selected fires nothing. The count rises only when the selection
// changes: 0, then 1, stays at 1, then 2.
TEST_F(RadioGroupTest, FiresOnlyWhenAnotherItemIsSelected) {
    ClickItem(0); // already selected
    EXPECT_EQ(clicks, 0);
    ClickItem(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(group->ItemIndex(), 1);
    ClickItem(1);
    EXPECT_EQ(clicks, 1);
    ClickItem(0);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(group->ItemIndex(), 0);
}

// The arrow keys move the selection inside the group, and each move counts as a click.
TEST_F(RadioGroupTest, ArrowKeysSelectAndFire) {
    Item(0)->setFocus();
    QTest::keyClick(Item(0), Qt::Key_Down);
    EXPECT_EQ(group->ItemIndex(), 1);
    EXPECT_EQ(clicks, 1);
    QTest::keyClick(Item(1), Qt::Key_Up);
    EXPECT_EQ(group->ItemIndex(), 0);
    EXPECT_EQ(clicks, 2);
}

TEST_F(RadioGroupTest, SettingTheIndexFiresNothing) {
    group->SetItemIndex(1);
    EXPECT_EQ(group->ItemIndex(), 1);
    EXPECT_TRUE(Item(1)->isChecked());
    // Because SetItemIndex(1) counts as the current selection, this click is not a change and
    // fires nothing.
    ClickItem(1); // what the program selected counts as selected
    EXPECT_EQ(clicks, 0);
    group->SetItemIndex(-1);
    EXPECT_EQ(group->ItemIndex(), -1);
    EXPECT_EQ(clicks, 0);
    // Only indexes 0 and 1 exist for two items, so "2" is rejected when it is set as a property.
    EXPECT_THROW(group->SetProperty("ItemIndex", "2"), std::invalid_argument);
}

// A disabled group ignores the click and keeps its selection.
TEST_F(RadioGroupTest, ADisabledGroupFiresNothing) {
    group->SetEnabled(false);
    ClickItem(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(group->ItemIndex(), 0);
}

TEST_F(RadioGroupTest, ItemsStandInOneColumnSpreadOverTheHeight) {
    const QRect first = Item(0)->geometry();
    const QRect second = Item(1)->geometry();
    EXPECT_EQ(first.left(), second.left());
    EXPECT_LE(first.bottom(), second.top());
    // More than 25 pixels between the item tops shows that the items are spread over the group's
    // 97-pixel height and not stacked at the top.
    EXPECT_GT(second.top() - first.top(), 25) << "spread, not packed";
    EXPECT_LE(second.bottom(), group->Handle()->height());
    EXPECT_EQ(group->Items(), (std::vector<std::string>{"Encrypt", "Decrypt"}));
}

} // namespace
