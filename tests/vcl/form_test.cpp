/*
 * Tests forms through a FormFixture that gives each test a fresh, shown form, and through RunTest,
 * whose forms come from Application->CreateForm. The checks cover the client size, a caption given
 * as Windows-1252 bytes, exact child geometry and lookup by name, and OnClosed firing for both
 * ways of closing. They also cover a window kept wholly on its screen, fonts inherited until a
 * control sets its own, and font and colour mapping. The last group runs the application loop:
 * Run() returns when the main form closes, and deleting that form clears MainForm.
 */
#include "form_fixture.h"
#include "vcl/TApplication.h"
#include "vcl/TBitBtn.h"
#include "vcl/TGroupBox.h"
#include "vcl/TStaticText.h"
#include "vcl/detail/FontsAndColours.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace {

using FormTest = FormFixture;

TEST_F(FormTest, TheClientAreaHasTheGivenSizeInsideAnOrdinaryFrame) {
    form->SetBounds(268, 277, 1199, 359);
    // The caption holds a byte above 0x7F, so the title check below can show that it becomes a
    // Unicode character while Caption() keeps the original byte.
    form->SetCaption("Demonstrations-Software \xC4");
    ShowForm();
    QWidget* window = form->Handle();
    EXPECT_EQ(window->size(), QSize(1199, 359));
    EXPECT_EQ(form->ClientWidth(), 1199);
    EXPECT_EQ(form->ClientHeight(), 359);
    EXPECT_EQ(window->windowTitle(), QString::fromUtf16(u"Demonstrations-Software \u00C4"));
    EXPECT_EQ(form->Caption(), "Demonstrations-Software \xC4");
    // An ordinary frame has no frameless or fixed-size hint, and a minimum size that differs from
    // the maximum means the user can resize the window.
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
    EXPECT_NE(window->minimumSize(), window->maximumSize()) << "sizeable";
}

TEST_F(FormTest, ChildrenStandAtExactPixelPositionsInTheirParent) {
    auto* group = form->Create<TGroupBox>(form.get(), "GroupBox1");
    group->SetBounds(16, 56, 300, 200);
    // The form owns the text, but its parent is the group, so its bounds are relative to the
    // group.
    auto* text = form->Create<TStaticText>(group, "StaticText1");
    text->SetBounds(248, 16, 59, 17);
    ShowForm();
    EXPECT_EQ(group->Handle()->geometry(), QRect(16, 56, 300, 200));
    EXPECT_EQ(text->Handle()->geometry(), QRect(248, 16, 59, 17));
    EXPECT_EQ(text->Handle()->parentWidget(), group->Handle());
    // Controls() lists only direct children, one level each. FindComponent goes by the owner
    // instead, so it finds the grandchild text and gives nullptr for an unknown name.
    EXPECT_EQ(form->Controls().size(), 1U);
    EXPECT_EQ(group->Controls().size(), 1U);
    EXPECT_EQ(form->FindComponent("StaticText1"), text);
    EXPECT_EQ(form->FindComponent("Nothing"), nullptr);
}

TEST_F(FormTest, ClosingByTheCloseBoxOrByCloseFiresOnClosed) {
    // Both ways of closing must fire OnClosed exactly once.
    for (bool closeBox : {true, false}) {
        // A second SetUp() replaces the unique_ptr, destroying the previous round's form, so each
        // round counts closes on a new form.
        SetUp();
        int closed = 0;
        form->OnClosed = [&] { ++closed; };
        ShowForm();
        if (closeBox) {
            form->Handle()->close(); // what the window system's close box sends
        } else {
            form->Close();
        }
        EXPECT_EQ(closed, 1) << closeBox;
        EXPECT_FALSE(form->Handle()->isVisible());
    }
}

// A second window designed beside the main one, on a screen too narrow for
// that: shown by a key, it comes through its widget's own show, not Show().
TEST_F(FormTest, AWindowShownByItsWidgetOpensWhollyOnItsScreen) {
    // The form is placed 100 pixels from the right edge and 50 from the bottom of the usable area,
    // so a 400 by 300 window would stick out by 300 and 250 pixels.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    form->SetBounds(area.right() - 100, area.bottom() - 50, 400, 300);
    // Shown through the widget's own show(), not Show(), so the placement must hold on that path
    // too.
    form->Handle()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Handle()));
    const QRect frame = form->Handle()->frameGeometry();
    EXPECT_TRUE(area.contains(frame))
        << frame.x() << "," << frame.y() << " in " << area.width() << "x" << area.height();
    EXPECT_EQ(form->Handle()->size(), QSize(400, 300));
    // Left() and Top() must report where the window actually ended up, not the bounds asked for.
    EXPECT_EQ(QPoint(form->Left(), form->Top()), form->Handle()->pos());
}

TEST_F(FormTest, FontsAreInheritedUntilAControlHasItsOwn) {
    form->SetFont(TFont{"MS Sans Serif", 11, false, false, clWindowText});
    auto* inherits = form->Create<TStaticText>(form.get(), "StaticText1");
    auto* own = form->Create<TStaticText>(form.get(), "StaticText2");
    own->SetFont(TFont{"Times New Roman", 21, true, true, clMaroon});
    EXPECT_TRUE(inherits->ParentFont());
    EXPECT_FALSE(own->ParentFont());
    EXPECT_EQ(inherits->Handle()->font().pixelSize(), 11);
    EXPECT_EQ(own->Handle()->font().pixelSize(), 21);
    EXPECT_TRUE(own->Handle()->font().bold());
    EXPECT_TRUE(own->Handle()->font().italic());
    // The control's own font colour goes into its palette's WindowText role.
    EXPECT_EQ(own->Handle()->palette().color(QPalette::WindowText), QColor(0x80, 0, 0));

    // A new form font reaches the inheriting control (size 13, green) but leaves the control with
    // its own font at 21 pixels.
    form->SetFont(TFont{"Courier New", 13, true, false, clGreen});
    EXPECT_EQ(inherits->Font(), form->Font());
    EXPECT_EQ(inherits->Handle()->font().pixelSize(), 13);
    EXPECT_EQ(inherits->Handle()->palette().color(QPalette::WindowText), QColor(0, 0x80, 0));
    EXPECT_EQ(own->Handle()->font().pixelSize(), 21);
}

TEST(FontsAndColours, FontsResolveToFamiliesThisMachineHas) {
    const struct {
        const char* name;
        const char* family;
        const char* windowsFamily;
    } cases[] = {
        {"MS Sans Serif", "Liberation Sans", "Microsoft Sans Serif"},
        {"Times New Roman", "Liberation Serif", "Times New Roman"},
        {"Courier New", "Liberation Mono", "Courier New"},
    };
    for (const auto& c : cases) {
        // The same mapping runs for each name at 13 pixels; the family actually picked is read
        // back through QFontInfo.
        const QFont font = vcl::ToQFont(TFont{c.name, 13, false, false, clWindowText});
        QString want = QString::fromLatin1(c.family);
#ifdef Q_OS_WIN
        // Windows' own family where it is there; Wine offers only the host's.
        if (QFontDatabase::hasFamily(QString::fromLatin1(c.windowsFamily))) {
            want = QString::fromLatin1(c.windowsFamily);
        }
#endif
        EXPECT_EQ(QFontInfo(font).family(), want) << c.name;
        EXPECT_EQ(QFontInfo(font).pixelSize(), 13) << c.name;
    }
}

TEST(FontsAndColours, NamedColours) {
    // Fixed colours map to fixed RGB values. System colours follow the application palette, and
    // clDefault gives an invalid QColor, meaning "no colour set".
    EXPECT_EQ(vcl::ToQColor(clMaroon), QColor(0x80, 0, 0));
    EXPECT_EQ(vcl::ToQColor(clGreen), QColor(0, 0x80, 0));
    EXPECT_EQ(vcl::ToQColor(clRed), QColor(0xFF, 0, 0));
    EXPECT_EQ(vcl::ToQColor(clBtnFace), QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(vcl::ToQColor(clWindowText), QApplication::palette().color(QPalette::WindowText));
    EXPECT_FALSE(vcl::ToQColor(clDefault).isValid());
}

// Run() with forms that the test creates and deletes itself.
class RunTest : public ::testing::Test {
protected:
    // Deleting a null form does nothing, so tests that delete their form themselves set it back to
    // nullptr.
    void TearDown() override { delete form; }
    TForm* form = nullptr;
};

TEST_F(RunTest, RunReturnsWhenTheMainFormClosesAndCanRunAgain) {
    // Two rounds show that Run() can be entered again after a first run has ended.
    for (int round = 0; round < 2; ++round) {
        // The previous round's form is deleted first; CreateForm then stores the new form in
        // `form` and makes it the main form.
        delete form;
        form = nullptr;
        Application->CreateForm(form);
        ASSERT_EQ(Application->MainForm(), form);
        int created = 0;
        form->OnCreate = [&](TObject*) { ++created; };
        form->DoCreate();
        EXPECT_EQ(created, 1);
        bool shownWhileRunning = false;
        // A zero timer fires only once the loop inside Run() is going. It records whether the main
        // form was shown by then and closes it, which makes Run() return.
        QTimer::singleShot(0, [&] {
            shownWhileRunning = form->Handle()->isVisible();
            form->Handle()->close();
        });
        Application->Run();
        EXPECT_TRUE(shownWhileRunning) << round;
        EXPECT_FALSE(form->Handle()->isVisible()) << round;
    }
}

TEST_F(RunTest, TheCloseButtonEndsTheRun) {
    Application->CreateForm(form);
    auto* close = form->Create<TBitBtn>(form, "BitBtn1");
    close->SetBounds(8, 8, 193, 25);
    close->SetKind(bkClose);
    // bkClose gives the button a close action, so clicking it inside the loop closes the form and
    // ends Run().
    QTimer::singleShot(0, [&] { QTest::mouseClick(close->Handle(), Qt::LeftButton); });
    Application->Run();
    EXPECT_FALSE(form->Handle()->isVisible());
}

TEST_F(RunTest, ADeletedFormLeavesNoMainForm) {
    Application->CreateForm(form);
    EXPECT_EQ(Application->MainForm(), form);
    // Deleting the main form must clear Application's pointer to it.
    delete form;
    form = nullptr;
    EXPECT_EQ(Application->MainForm(), nullptr);
    Application->Run(); // nothing to show: returns at once
}

} // namespace
