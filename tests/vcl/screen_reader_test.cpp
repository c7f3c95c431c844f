// What a screen reader is told about a form: the window as a window and its
// containers as panels, spoken announcements of what the program changed
// away from the focus, and where the focus goes when its control is disabled.
#include "common/heard_announcements.h"
#include "form_fixture.h"
#include "vcl/detail/Announcer.h"
#include "vcl/vcl.h"

#include <QAccessible>
#include <QApplication>
#include <string>
#include <vector>

namespace {

void Settle() {
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
    }
}

QAccessible::Role RoleOf(TControl* control) {
    return QAccessible::queryAccessibleInterface(control->Handle())->role();
}

class ScreenReaderTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        form->SetCaption("Probe");
        panel = form->Create<TPanel>(form.get(), "Panel1");
        panel->SetBounds(0, 0, 400, 300);
        group = form->Create<TGroupBox>(panel, "GroupBox1");
        group->SetBounds(8, 8, 380, 200);
        group->SetCaption("Gruppe");
        length = form->Create<TEdit>(group, "Edit1");
        length->SetBounds(8, 20, 60, 24);
        length->SetProperty("AccessibleName", "L\xE4nge");
        output = form->Create<TMemo>(group, "Memo1");
        output->SetBounds(8, 50, 300, 60);
        output->SetProperty("AccessibleName", "Ausgabe");
        first = form->Create<TBitBtn>(group, "BitBtn1");
        first->SetBounds(8, 120, 100, 25);
        first->SetCaption("Erster");
        first->SetTabOrder(2);
        second = form->Create<TBitBtn>(group, "BitBtn2");
        second->SetBounds(120, 120, 100, 25);
        second->SetCaption("Zweiter");
        second->SetTabOrder(3);
        third = form->Create<TBitBtn>(group, "BitBtn3");
        third->SetBounds(240, 120, 100, 25);
        third->SetCaption("Dritter");
        third->SetTabOrder(4);
        form->ApplyTabOrder();
    }

    TPanel* panel = nullptr;
    TGroupBox* group = nullptr;
    TEdit* length = nullptr;
    TMemo* output = nullptr;
    TBitBtn* first = nullptr;
    TBitBtn* second = nullptr;
    TBitBtn* third = nullptr;
};

// A plain widget would read as a filler and a plain frame as a window of its
// own: screen readers would then drop every focus change inside.
TEST_F(ScreenReaderTest, TheWindowIsTheOneWindowAndItsContainersArePanels) {
    ShowForm();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form->Handle());
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Probe"));
    EXPECT_TRUE(window->state().active);
    EXPECT_EQ(RoleOf(panel), QAccessible::Pane);
    EXPECT_EQ(RoleOf(group), QAccessible::Grouping);

    std::vector<QAccessibleInterface*> open{window};
    while (!open.empty()) {
        QAccessibleInterface* node = open.back();
        open.pop_back();
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            ASSERT_NE(child, nullptr);
            EXPECT_NE(child->role(), QAccessible::Window)
                << child->text(QAccessible::Name).toStdString();
            EXPECT_NE(child->role(), QAccessible::Border)
                << child->text(QAccessible::Name).toStdString();
            open.push_back(child);
        }
    }
}

TEST_F(ScreenReaderTest, ALiveFieldAnnouncesItsNameAndTheLastTextOnce) {
    length->SetProperty("AnnounceChanges", "true");
    form->SetActiveControl(first);
    ShowForm();
    HeardAnnouncements heard;
    length->SetText("?");
    length->SetText("9");
    Settle();
    EXPECT_EQ(heard.messages, std::vector<QString>{QStringLiteral("Länge 9")});
}

struct QuietCase {
    const char* what;
    bool live;
    bool focused;
    const char* text;
};

TEST_F(ScreenReaderTest, AnnouncementsOnlyWhereTheyTellSomethingNew) {
    for (const QuietCase& c : {QuietCase{"not live", false, false, "Text"},
                               QuietCase{"the focus is on it: read anyway", true, true, "Text"},
                               QuietCase{"emptied", true, false, ""}}) {
        SCOPED_TRACE(c.what);
        SetUp();
        output->SetProperty("AnnounceChanges", c.live ? "true" : "false");
        form->SetActiveControl(c.focused ? static_cast<TControl*>(output) : first);
        ShowForm();
        output->SetText("Vorher");
        Settle();
        HeardAnnouncements heard;
        output->SetText(c.text);
        Settle();
        EXPECT_TRUE(heard.messages.empty());
    }
}

TEST_F(ScreenReaderTest, AMemoAnnouncesItsTextAsShown) {
    output->SetProperty("AnnounceChanges", "true");
    form->SetActiveControl(first);
    ShowForm();
    HeardAnnouncements heard;
    output->SetText("IBMMP\r\nXFMU");
    Settle();
    EXPECT_EQ(heard.messages, std::vector<QString>{QStringLiteral("Ausgabe IBMMP XFMU")});
}

// Qt does not pass a focused button's new caption on to screen readers; the
// button announces it, and only while it has the focus.
TEST_F(ScreenReaderTest, AFocusedButtonThatRelabelsItselfSaysItsNewCaption) {
    first->OnClick = [&](TObject*) {
        first->SetCaption("&Blocktext");
        second->SetCaption("Anders");
    };
    form->SetActiveControl(first);
    ShowForm();
    HeardAnnouncements heard;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    Settle();
    EXPECT_EQ(heard.messages, std::vector<QString>{QStringLiteral("Blocktext")});
}

struct AnnouncementCase {
    QString name;
    QString text;
    QString heard;
};

TEST(ChangeAnnouncement, NameThenTheTextOnOneLineCutWhereItGetsLong) {
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const AnnouncementCase cases[] = {
        {QStringLiteral("Länge"), QStringLiteral("9"), QStringLiteral("Länge 9")},
        {QString(), QStringLiteral("9"), QStringLiteral("9")},
        {QStringLiteral("Text"), QStringLiteral("  a\r\n\r\nb\tc  "), QStringLiteral("Text a b c")},
        {QStringLiteral("Text"), QString(200, QLatin1Char('A')),
         QStringLiteral("Text ") + QString(200, QLatin1Char('A'))},
        {QStringLiteral("Text"), QString(300, QLatin1Char('A')),
         QStringLiteral("Text ") + QString(200, QLatin1Char('A')) + QChar(0x2026)},
        // An emoji across the cut goes whole, never half a character.
        {QStringLiteral("Text"), QString(199, QLatin1Char('A')) + emoji + QStringLiteral("BB"),
         QStringLiteral("Text ") + QString(199, QLatin1Char('A')) + QChar(0x2026)},
        {QStringLiteral("Text"), QString(10'000'000, QLatin1Char(' ')) + QStringLiteral("B"),
         QStringLiteral("Text")},
        // Nothing the bus would refuse: no NUL or other control character,
        // no half character; a right-to-left mark is text and stays.
        {QStringLiteral("Text"), QStringLiteral("a") + QChar(0) + QChar(0x1B) + QStringLiteral("b"),
         QStringLiteral("Text a b")},
        {QStringLiteral("Text"),
         QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b") + QChar(0xDC00),
         QStringLiteral("Text a") + QChar(0xFFFD) + QStringLiteral("b") + QChar(0xFFFD)},
        {QStringLiteral("Text"), QChar(0x200F) + QStringLiteral("ab") + emoji,
         QStringLiteral("Text ") + QChar(0x200F) + QStringLiteral("ab") + emoji},
    };
    for (const AnnouncementCase& c : cases) {
        SCOPED_TRACE(c.text.left(20).toStdString());
        EXPECT_EQ(vcl::ChangeAnnouncement(c.name, c.text), c.heard);
    }
}

// A button that disables itself while it has the focus passes it to the
// control its layout names, if that one can take it; else to the next stop.
struct PassCase {
    const char* what;
    const char* passTo;
    bool targetUsable;
    const char* focusAfter;
};

TEST_F(ScreenReaderTest, ADisabledButtonPassesTheFocusWhereTheWorkGoesOn) {
    for (const PassCase& c : {PassCase{"to the named control", "BitBtn1", true, "BitBtn1"},
                              PassCase{"named control disabled", "BitBtn1", false, "BitBtn3"},
                              PassCase{"no such control", "Nirgends", true, "BitBtn3"},
                              PassCase{"none named", "", true, "BitBtn3"}}) {
        SCOPED_TRACE(c.what);
        SetUp();
        second->SetProperty("PassFocusTo", c.passTo);
        first->SetEnabled(false);
        second->OnClick = [&](TObject*) {
            // The target is enabled before or after the button disables itself.
            first->SetEnabled(c.targetUsable);
            second->SetEnabled(false);
        };
        form->SetActiveControl(second);
        ShowForm();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        Settle();
        ASSERT_NE(form->ActiveControl(), nullptr);
        EXPECT_EQ(form->ActiveControl()->Name(), c.focusAfter);
    }
}

} // namespace
