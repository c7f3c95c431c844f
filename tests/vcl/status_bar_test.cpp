/*
 * Checks a status bar with three panels of fixed widths: each panel's text, its label's position,
 * and that the bar stays on the bottom edge at full width when the form is resized. Panel texts
 * are read through the panel API and also through the QLabel children that show them.
 */
#include "form_fixture.h"
#include "vcl/TPanel.h"
#include "vcl/TStatusBar.h"

#include <QLabel>
#include <algorithm>

namespace {

class StatusBarTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        bar = form->Create<TStatusBar>(form.get(), "StatusBar1");
        bar->SetBounds(0, 281, 400, 19);
        // alBottom is what makes the bar follow the form's bottom edge and width in the second
        // test.
        bar->SetProperty("Align", "alBottom");
        bar->AddPanel(100, "Aktueller Key");
        bar->AddPanel(50, "A");
        bar->AddPanel(150, "L\xE4nge Eingabetext");
    }
    // The panel's label as the eye finds it: the index-th from the left.
    QLabel* Label(int index) const {
        auto labels = bar->Handle()->findChildren<QLabel*>();
        // findChildren gives no visual order, so the labels are sorted by x to match panel
        // indexes.
        std::sort(labels.begin(), labels.end(),
                  [](const QLabel* a, const QLabel* b) { return a->x() < b->x(); });
        // nullptr past the last label, so a missing panel fails the test's assertion and does not
        // throw.
        return index < labels.size() ? labels.at(index) : nullptr;
    }

    TStatusBar* bar = nullptr;
};

TEST_F(StatusBarTest, PanelsShowTheirTextsAtTheirWidths) {
    ShowForm();
    ASSERT_EQ(bar->PanelCount(), 3);
    bar->Panels(1).SetText("66");
    EXPECT_EQ(bar->Panels(1).Text(), "66");
    ASSERT_NE(Label(2), nullptr);
    EXPECT_EQ(Label(0)->text(), QStringLiteral("Aktueller Key"));
    EXPECT_EQ(Label(1)->text(), QStringLiteral("66"));
    EXPECT_EQ(Label(2)->text(), QString::fromUtf16(u"L\u00E4nge Eingabetext"));
    EXPECT_EQ(bar->Panels(0).Width(), 100);
    EXPECT_EQ(bar->Panels(1).Width(), 50);
    // Labels start at the sum of the widths before them: 100 for the second label, then 100 + 50 =
    // 150 for the third.
    EXPECT_EQ(Label(1)->x(), 100);
    EXPECT_EQ(Label(2)->x(), 150);
    // With three panels, index 3 is one past the end and throws.
    EXPECT_THROW(bar->Panels(3), std::out_of_range);
}

TEST_F(StatusBarTest, StaysOnTheBottomEdgeAtFullWidthWhileNothingElseMoves) {
    auto* panel = form->Create<TPanel>(form.get(), "Panel1");
    panel->SetBounds(8, 8, 300, 200);
    ShowForm();
    EXPECT_EQ(bar->Handle()->geometry(), QRect(0, 281, 400, 19));
    form->Handle()->resize(520, 380);
    // At 380 high the bar's top is 380 − 19 = 361, and it widens to 520. The panel, which has no
    // Align set, keeps its bounds.
    EXPECT_EQ(bar->Handle()->geometry(), QRect(0, 361, 520, 19));
    EXPECT_EQ(panel->Handle()->geometry(), QRect(8, 8, 300, 200));
}

} // namespace
