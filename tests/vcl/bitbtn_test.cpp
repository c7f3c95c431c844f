/*
 * Tests TBitBtn buttons placed on a panel inside the fixture's form. The cases cover mouse,
 * Click(), Alt-mnemonic and Enter/Space presses, the choice of default button, the close kind,
 * kind captions and glyphs, and rejection of an unknown kind. Where a press must fire nothing, the
 * event record is read: every run recorded after the last one before the press must not have run
 * its handler, and must name the refusal and the control or form in the way. AddButton stacks
 * buttons downward on the panel and wires OnClick to a counter.
 */
#include "form_fixture.h"
#include "vcl/EventRecord.h"
#include "vcl/TBitBtn.h"
#include "vcl/TPanel.h"
#include "vcl/detail/AnsiText.h"

#include <QPushButton>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

using vcl::AnsiToQString;

namespace {

class BitBtnTest : public FormFixture {
protected:
    // Looping tests call this again at the start of each case, so every case gets a new panel
    // named Panel1.
    void SetUp() override {
        FormFixture::SetUp();
        panel = form->Create<TPanel>(form.get(), "Panel1");
        panel->SetBounds(0, 0, 400, 250);
    }
    TBitBtn* AddButton(const std::string& name, TBitBtnKind kind, int* counter) {
        auto* button = form->Create<TBitBtn>(panel, name);
        // The y offset grows by 30 with each component the form owns, so each new button sits
        // below the previous one.
        button->SetBounds(8, 8 + 30 * static_cast<int>(form->Components().size()), 150, 25);
        button->SetKind(kind);
        if (counter != nullptr) {
            // The lambda captures the pointer, so the counter must outlive every click on the
            // button.
            button->OnClick = [counter](TObject*) { ++*counter; };
        }
        return button;
    }
    // Sends the key to whichever widget holds the focus, as a real keypress would. The ASSERT
    // returns from this helper only, not from the calling test.
    static void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, modifiers);
    }

    TPanel* panel = nullptr;
};

using vcl::record::Refusal;

// Why an event reached no handler: the refusal and the control or form in
// the way.
struct Blocked {
    Refusal refusal;
    std::string by;
    bool operator==(const Blocked&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Blocked& blocked) {
    return out << static_cast<int>(blocked.refusal) << " by " << blocked.by;
}

// Returns 0 when nothing is recorded, so every run recorded afterwards counts as after it.
std::uint64_t LastRunNumber() {
    const auto& runs = vcl::record::Runs();
    return runs.empty() ? 0 : runs.back().number;
}

// Why each event recorded after run `number` reached no handler.
std::vector<Blocked> BlockedAfter(std::uint64_t number) {
    std::vector<Blocked> blocked;
    for (const vcl::record::Run& run : vcl::record::Runs()) {
        if (run.number > number) {
            // Every later run is also checked here to have left its handler unrun.
            EXPECT_FALSE(run.ran) << run.control;
            blocked.push_back({run.refusal, run.refusedBy});
        }
    }
    return blocked;
}

TEST_F(BitBtnTest, AMouseClickFiresOnClickOnce) {
    int clicks = 0;
    TBitBtn* button = AddButton("BitBtn1", bkHelp, &clicks);
    TObject* sender = nullptr;
    // Replaces the counter hook set by AddButton, so a single click adds exactly one.
    button->OnClick = [&](TObject* s) {
        ++clicks;
        sender = s;
    };
    ShowForm();
    QTest::mouseClick(button->Handle(), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sender, button);
}

// The record says why nothing fired, naming the control (or the form) in
// the way: a learner looks for the greyed-out panel, not the button.
TEST_F(BitBtnTest, NothingFiresWhileTheButtonOrAParentCannotBeUsed) {
    const struct {
        const char* what;
        std::function<void(TBitBtn*, TPanel*)> spoil;
        Blocked blocked;
    } cases[] = {
        {"button disabled",
         [](TBitBtn* b, TPanel*) { b->SetEnabled(false); },
         {Refusal::Disabled, "BitBtn1"}},
        {"button hidden",
         [](TBitBtn* b, TPanel*) { b->SetVisible(false); },
         {Refusal::Invisible, "BitBtn1"}},
        {"parent disabled",
         [](TBitBtn*, TPanel* p) { p->SetEnabled(false); },
         {Refusal::Disabled, "Panel1"}},
        {"parent hidden",
         [](TBitBtn*, TPanel* p) { p->SetVisible(false); },
         {Refusal::Invisible, "Panel1"}},
        {"parent disabled and the button hidden",
         [](TBitBtn* b, TPanel* p) {
             // With both spoiled, the expected refusal is the button's own Invisible, not the
             // panel's Disabled.
             p->SetEnabled(false);
             b->SetVisible(false);
         },
         {Refusal::Invisible, "BitBtn1"}},
    };
    // Each case runs SetUp again for a new panel and a new BitBtn1.
    for (const auto& c : cases) {
        SetUp();
        int clicks = 0;
        TBitBtn* button = AddButton("BitBtn1", bkOK, &clicks);
        button->SetCaption("&Go");
        ShowForm();
        // The spoil comes after ShowForm, so it acts on a form that is already shown.
        c.spoil(button, panel);
        const std::uint64_t before = LastRunNumber();
        // All four ways to press are tried: mouse, Click(), Alt+G from the "&Go" caption, and
        // Return for the bkOK default.
        QTest::mouseClick(button->Handle(), Qt::LeftButton);
        button->Click();
        QTest::keyClick(form->Handle(), Qt::Key_G, Qt::AltModifier);
        QTest::keyClick(form->Handle(), Qt::Key_Return);
        EXPECT_EQ(clicks, 0) << c.what;
        const std::vector<Blocked> blocked = BlockedAfter(before);
        // At least one run must be recorded, so a press that left no trace fails here instead of
        // passing the loop below with nothing to check.
        ASSERT_FALSE(blocked.empty()) << c.what;
        for (const Blocked& b : blocked) {
            EXPECT_EQ(b, c.blocked) << c.what;
        }
    }
}

TEST_F(BitBtnTest, AButtonOnAFormNotShownDoesNotFire) {
    // The form is named so the expected refusal can name it. It is never shown, so every press is
    // refused with WindowHidden.
    form->SetName("Form9");
    int clicks = 0;
    TBitBtn* button = AddButton("BitBtn1", bkHelp, &clicks);
    const std::uint64_t before = LastRunNumber();
    QTest::mouseClick(button->Handle(), Qt::LeftButton);
    button->Click();
    EXPECT_EQ(clicks, 0);
    const std::vector<Blocked> blocked = BlockedAfter(before);
    ASSERT_FALSE(blocked.empty());
    for (const Blocked& b : blocked) {
        EXPECT_EQ(b, (Blocked{Refusal::WindowHidden, "Form9"}));
    }
}

TEST_F(BitBtnTest, AltAndTheMarkedLetterPressTheButton) {
    int clean = 0;
    int chips = 0;
    AddButton("BitBtn1", bkHelp, &clean)->SetCaption("&Bereinigen");
    AddButton("BitBtn2", bkCustom, &chips)->SetCaption("Fish && &Chips");
    ShowForm();
    PressKey(Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(clean, 1);
    PressKey(Qt::Key_F, Qt::AltModifier); // "&&" is a plain ampersand, not a mark
    EXPECT_EQ(chips, 0);
    PressKey(Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(chips, 1);
    PressKey(Qt::Key_B); // without Alt nothing happens
    EXPECT_EQ(clean, 1);
}

TEST_F(BitBtnTest, EnterPressesTheFirstUsableDefaultButtonInCreationOrder) {
    int help = 0;
    int first = 0;
    int second = 0;
    int third = 0;
    AddButton("Help", bkHelp, &help);
    TBitBtn* a = AddButton("A", bkOK, &first);
    TBitBtn* b = AddButton("B", bkOK, &second);
    AddButton("C", bkOK, &third);
    // Help is not a bkOK button and A is disabled, so Return goes to B. Once B is hidden, keypad
    // Enter goes to C.
    a->SetEnabled(false);
    ShowForm();
    form->Handle()->setFocus(); // no button has the focus
    PressKey(Qt::Key_Return);
    EXPECT_EQ((std::vector{help, first, second, third}), (std::vector{0, 0, 1, 0}));
    b->SetVisible(false);
    PressKey(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ((std::vector{help, first, second, third}), (std::vector{0, 0, 1, 1}));
}

// The focused button is the one the keyboard presses, default or not, and it
// wears the default look only while it has the focus.
TEST_F(BitBtnTest, EnterAndSpacePressTheFocusedButtonWhichLooksDefault) {
    int help = 0;
    int ok = 0;
    TBitBtn* helpButton = AddButton("Help", bkHelp, &help);
    TBitBtn* okButton = AddButton("OK", bkOK, &ok);
    ShowForm();
    auto* helpWidget = static_cast<QPushButton*>(helpButton->Handle());
    auto* okWidget = static_cast<QPushButton*>(okButton->Handle());
    helpWidget->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(helpWidget->isDefault());
    EXPECT_FALSE(okWidget->isDefault());
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } presses[] = {{Qt::Key_Return, Qt::NoModifier},
                   {Qt::Key_Enter, Qt::KeypadModifier},
                   {Qt::Key_Space, Qt::NoModifier}};
    // Return, keypad Enter and Space each press the focused Help button once, so help reaches 3.
    for (const auto& press : presses) {
        PressKey(press.key, press.modifiers);
    }
    EXPECT_EQ(help, 3);
    EXPECT_EQ(ok, 0);

    okWidget->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(helpWidget->isDefault());
    EXPECT_TRUE(okWidget->isDefault());
    PressKey(Qt::Key_Space);
    EXPECT_EQ(ok, 1);

    // A disabled button that still holds the focus presses nothing.
    okButton->SetEnabled(false);
    // Sent to the widget itself rather than to the focus widget, so the disabled button is the one
    // that receives the keys.
    QTest::keyClick(okWidget, Qt::Key_Return);
    QTest::keyClick(okWidget, Qt::Key_Space);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(help, 3);
}

TEST_F(BitBtnTest, EnterWithoutAUsableDefaultButtonDoesNothing) {
    int clicks = 0;
    // A is the only bkOK button and it is disabled. B is bkHelp and so no default, so Return
    // presses nothing although B is usable.
    AddButton("A", bkOK, &clicks)->SetEnabled(false);
    AddButton("B", bkHelp, &clicks);
    ShowForm();
    QTest::keyClick(form->Handle(), Qt::Key_Return);
    EXPECT_EQ(clicks, 0);
}

TEST_F(BitBtnTest, CloseKindClosesTheForm) {
    // Runs once without and once with an OnClick handler. A bkClose button closes the form either
    // way, and a handler, when one is set, still runs once.
    for (bool withHandler : {false, true}) {
        SetUp();
        int clicks = 0;
        TBitBtn* button = AddButton("BitBtn1", bkClose, withHandler ? &clicks : nullptr);
        int closed = 0;
        form->OnClosed = [&] { ++closed; };
        ShowForm();
        QTest::mouseClick(button->Handle(), Qt::LeftButton);
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(form->Handle()->isVisible());
        EXPECT_EQ(clicks, withHandler ? 1 : 0);
    }
}

TEST_F(BitBtnTest, KindsGiveTheirCaptionOnlyWhereNoneWasSet) {
    const struct {
        TBitBtnKind kind;
        std::string caption;
    } cases[] = {
        {bkClose, "S&chlie\xDF"
                  "en"},
        {bkRetry, "&Wiederholen"},
    };
    // Plain gets its kind with no caption set and takes the kind's caption, which the widget shows
    // through AnsiToQString because it holds a code-page byte. Own has its caption set first and
    // keeps it.
    for (const auto& c : cases) {
        auto* plain = form->Create<TBitBtn>(form.get(), "Plain");
        plain->SetKind(c.kind);
        EXPECT_EQ(plain->Caption(), c.caption);
        EXPECT_EQ(static_cast<QPushButton*>(plain->Handle())->text(), AnsiToQString(c.caption));
        auto* own = form->Create<TBitBtn>(form.get(), "Own");
        own->SetCaption("Encrypt");
        own->SetKind(c.kind);
        EXPECT_EQ(own->Caption(), "Encrypt");
        SetUp();
    }
}

TEST_F(BitBtnTest, EveryKindHasItsOwnGlyph) {
    std::vector<QImage> glyphs;
    for (TBitBtnKind kind : {bkOK, bkHelp, bkClose, bkRetry}) {
        auto* button = static_cast<QPushButton*>(AddButton("B", kind, nullptr)->Handle());
        const QImage image = button->icon().pixmap(16, 16).toImage();
        ASSERT_FALSE(image.isNull()) << kind;
        // Counts pixels with any opacity. More than ten painted pixels, and an image unlike every
        // earlier kind's, means each kind draws a glyph of its own.
        int painted = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                painted += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
            }
        }
        EXPECT_GT(painted, 10) << kind;
        for (const QImage& other : glyphs) {
            EXPECT_NE(image, other) << kind;
        }
        glyphs.push_back(image);
    }
}

TEST_F(BitBtnTest, AnUnknownKindIsRejected) {
    TBitBtn* button = AddButton("B", bkOK, nullptr);
    // The unknown name throws and leaves the kind as it was.
    EXPECT_THROW(button->SetProperty("Kind", "bkYes"), std::invalid_argument);
    EXPECT_EQ(button->Kind(), bkOK);
}

} // namespace
