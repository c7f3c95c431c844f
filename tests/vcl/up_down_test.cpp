#include "form_fixture.h"
#include "vcl/TUpDown.h"

#include <utility>
#include <vector>

namespace {

class UpDownTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        updown = form->Create<TUpDown>(form.get(), "UpDown1");
        updown->SetBounds(20, 20, 17, 25);
        updown->SetMin(66);
        updown->SetMax(90);
        updown->SetPosition(66);
        updown->OnClick = [this](TObject* sender, TUDBtnType button) {
            EXPECT_EQ(sender, updown);
            events.emplace_back(updown->Position(), button);
        };
        ShowForm();
    }
    void ClickArrow(TUDBtnType button) {
        QTest::mouseClick(updown->Handle(), Qt::LeftButton, {}, ArrowPoint(button));
    }
    QPoint ArrowPoint(TUDBtnType button) const { return {8, button == btNext ? 5 : 20}; }

    TUpDown* updown = nullptr;
    std::vector<std::pair<int, TUDBtnType>> events; // position seen inside OnClick, arrow
};

TEST_F(UpDownTest, TheUpperHalfStepsUpAndTheLowerHalfDown) {
    ClickArrow(btNext);
    ClickArrow(btNext);
    ClickArrow(btPrev);
    const std::vector<std::pair<int, TUDBtnType>> expected = {
        {67, btNext}, {68, btNext}, {67, btPrev}};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(updown->Position(), 67);
}

TEST_F(UpDownTest, AClickAtALimitChangesNothingAndFiresNothing) {
    ClickArrow(btPrev);
    EXPECT_EQ(updown->Position(), 66);
    updown->SetPosition(90);
    ClickArrow(btNext);
    EXPECT_EQ(updown->Position(), 90);
    EXPECT_TRUE(events.empty());
    ClickArrow(btPrev);
    EXPECT_EQ(events.size(), 1U);
}

// Waits that end as soon as the awaited step comes: long enough for the
// first pause and several repeats on a busy machine. A step that must not
// come is awaited for several repeat intervals.
constexpr int kSeveralRepeats = 3000;
constexpr int kQuiet = 300;

TEST_F(UpDownTest, HoldingAnArrowRepeatsUntilReleased) {
    QTest::mousePress(updown->Handle(), Qt::LeftButton, {}, ArrowPoint(btNext));
    EXPECT_TRUE(QTest::qWaitFor([&] { return events.size() >= 3; }, kSeveralRepeats))
        << "the held arrow repeats";
    QTest::mouseRelease(updown->Handle(), Qt::LeftButton, {}, ArrowPoint(btNext));
    const std::size_t held = events.size();
    EXPECT_EQ(updown->Position(), 66 + static_cast<int>(held));
    EXPECT_FALSE(QTest::qWaitFor([&] { return events.size() > held; }, kQuiet))
        << "no step after the release";
}

TEST_F(UpDownTest, HoldingStopsAtTheLimit) {
    updown->SetPosition(88);
    QTest::mousePress(updown->Handle(), Qt::LeftButton, {}, ArrowPoint(btNext));
    EXPECT_TRUE(QTest::qWaitFor([&] { return updown->Position() == 90; }, kSeveralRepeats));
    EXPECT_FALSE(QTest::qWaitFor([&] { return events.size() > 2; }, kQuiet))
        << "held at the limit, nothing more fires";
    QTest::mouseRelease(updown->Handle(), Qt::LeftButton, {}, ArrowPoint(btNext));
    EXPECT_EQ(updown->Position(), 90);
    EXPECT_EQ(events.size(), 2U);
}

TEST_F(UpDownTest, ADisabledControlDoesNotMove) {
    updown->SetEnabled(false);
    ClickArrow(btNext);
    updown->Click(btNext);
    EXPECT_EQ(updown->Position(), 66);
    EXPECT_TRUE(events.empty());
}

TEST_F(UpDownTest, PositionIsKeptWithinTheLimitsWithoutAnEvent) {
    updown->SetPosition(1000);
    EXPECT_EQ(updown->Position(), 90);
    updown->SetPosition(-5);
    EXPECT_EQ(updown->Position(), 66);
    EXPECT_TRUE(events.empty());
    EXPECT_THROW(updown->SetProperty("Wrap", "true"), std::invalid_argument);
    EXPECT_THROW(updown->SetProperty("Position", "6x"), std::invalid_argument);
}

// With the focus on the control, Up and Down are clicks on the arrows: the
// same events, the same limits.
TEST_F(UpDownTest, UpAndDownKeysAreClicksOnTheArrows) {
    updown->Handle()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(updown->Handle()->hasFocus());
    QTest::keyClick(updown->Handle(), Qt::Key_Down); // at the lower limit
    QTest::keyClick(updown->Handle(), Qt::Key_Up);
    QTest::keyClick(updown->Handle(), Qt::Key_Up);
    QTest::keyClick(updown->Handle(), Qt::Key_Down);
    QTest::keyClick(updown->Handle(), Qt::Key_Left); // not an arrow of this control
    const std::vector<std::pair<int, TUDBtnType>> expected = {
        {67, btNext}, {68, btNext}, {67, btPrev}};
    EXPECT_EQ(events, expected);
    updown->SetPosition(90);
    QTest::keyClick(updown->Handle(), Qt::Key_Up);
    EXPECT_EQ(events.size(), 3U) << "no event at the upper limit";
    updown->SetEnabled(false);
    QTest::keyClick(updown->Handle(), Qt::Key_Down);
    EXPECT_EQ(updown->Position(), 90);
}

// Tab reaches it, a mouse click leaves the focus where it was, and while it
// has the focus it shows a mark in the highlight colour.
TEST_F(UpDownTest, TakesTheFocusByTabAndShowsIt) {
    EXPECT_TRUE(updown->Handle()->focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(updown->Handle()->focusPolicy() & Qt::ClickFocus);
    const QColor mark = updown->Handle()->palette().color(QPalette::Highlight);
    auto marked = [&] {
        const QImage picture = updown->Handle()->grab().toImage();
        return picture.pixelColor(1, picture.height() / 2) == mark;
    };
    updown->Handle()->clearFocus(); // the window gave it the focus as its only stop
    EXPECT_FALSE(marked());
    QTest::mouseClick(updown->Handle(), Qt::LeftButton, {}, ArrowPoint(btNext));
    EXPECT_FALSE(updown->Handle()->hasFocus());
    updown->Handle()->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(marked());
    updown->Handle()->clearFocus();
    EXPECT_FALSE(marked());
}

} // namespace
