// Changing properties and bindings in the inspector while the program runs,
// driven through the inspector's own editor as a learner would: the control
// changes through its setter, the log gains an entry of its own, a rebound
// event runs its new handler, and the design comes back on request.
#include "inspector_driver.h"
#include "monitor/Inspector.h"
#include "monitor_fixture.h"
#include "vcl/EventRecord.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <functional>

namespace montest {
namespace {

using wintest::Click;
using wintest::Settle;

class InspectorEditTest : public MonitorTest {
protected:
    monitor::Inspector* inspector() { return monitor->Inspector(); }

    // The monitor window is activated first because the edit happens there, and the main window
    // afterwards so later clicks and checks go to the form. The ASSERT inside this helper ends
    // only the helper, not the calling test.
    void Edit(const char* component, const char* name, const QString& value) {
        ActivateMonitor();
        ASSERT_TRUE(Choose(*monitor, QString::fromLatin1(component), QString::fromLatin1(name)))
            << component << "." << name;
        EnterValue(*monitor, value);
        ActivateMain();
    }

    // Unlike Edit, this does not activate the monitor; Offered only selects and reads.
    QStringList OfferedFor(const char* component, const char* event) {
        return Offered(*monitor, QString::fromLatin1(component), QString::fromLatin1(event));
    }
};

struct PropertyEdit {
    const char* component;
    const char* property;
    QString value;
    QString entry; // after "In der Ereignisanzeige geändert: "
    QString row;   // the record's row of the change
    // Each check reads both the component's property and the Qt widget behind it where it can, so
    // a change that reached only one side fails.
    std::function<bool()> shows;
};

TEST_F(InspectorEditTest, EachEditablePropertyChangesTheControlAndAddsItsEntry) {
    // RadioGroup1 is set by its item's text, "Decrypt", while the entry and row record the index,
    // 0 → 1. UpDown1 starts at 66, as the range test also expects.
    const std::vector<PropertyEdit> edits = {
        {"BitBtn2", "Enabled", "true", "BitBtn2.Enabled false \u2192 true",
         "BitBtn2.Enabled: false \u2192 true",
         [] { return Form1->BitBtn2->Enabled() && Form1->BitBtn2->Handle()->isEnabled(); }},
        {"BitBtn3", "Visible", "false", "BitBtn3.Visible true \u2192 false",
         "BitBtn3.Visible: true \u2192 false",
         [] { return !Form1->BitBtn3->Visible() && !Form1->BitBtn3->Handle()->isVisible(); }},
        {"BitBtn3", "Caption", QStringLiteral("Putzen"),
         QStringLiteral("BitBtn3.Caption \"Bereinigen\" \u2192 \"Putzen\""),
         QStringLiteral("BitBtn3.Caption: \"Bereinigen\" \u2192 \"Putzen\""),
         [] { return wintest::ButtonShown(Form1->BitBtn3) == "Putzen"; }},
        {"Edit2", "Text", QStringLiteral("7"), QStringLiteral("Edit2.Text \"1\" \u2192 \"7\""),
         QStringLiteral("Edit2.Text: \"1\" \u2192 \"7\""),
         [] { return wintest::EditShown(Form1->Edit2) == "7"; }},
        {"UpDown1", "Position", QStringLiteral("70"),
         QStringLiteral("UpDown1.Position 66 \u2192 70"),
         QStringLiteral("UpDown1.Position: 66 \u2192 70"),
         [] { return Form1->UpDown1->Position() == 70; }},
        {"RadioGroup1", "ItemIndex", QStringLiteral("Decrypt"),
         QStringLiteral("RadioGroup1.ItemIndex 0 \u2192 1"),
         QStringLiteral("RadioGroup1.ItemIndex: 0 \u2192 1"),
         [] { return Form1->RadioGroup1->ItemIndex() == 1; }},
    };
    for (const PropertyEdit& edit : edits) {
        SCOPED_TRACE(std::string(edit.component) + "." + edit.property);
        // Both the record and the monitor's log are emptied, so each case is checked for exactly
        // one entry, its own.
        vcl::record::Clear();
        monitor->ClearButton()->click();
        Edit(edit.component, edit.property, edit.value);
        EXPECT_TRUE(edit.shows());
        const QStringList entries = Entries();
        // A fatal assert ends the test here, so entries[0] below is never read from an empty list.
        ASSERT_EQ(entries.size(), 1) << entries.join('\n').toStdString();
        EXPECT_EQ(entries[0],
                  QStringLiteral("In der Ereignisanzeige ge\u00E4ndert: ") + edit.entry);
        // RowsOf(0) reads the rows under the first and only entry.
        EXPECT_EQ(monitor->RowsOf(0).join('\n').toStdString(), edit.row.toStdString());
        // The inspector names who set it.
        ASSERT_TRUE(inspector()->Select(QString::fromLatin1(edit.component)));
        // Only lines containing "<property> = " are kept, so the marker must be on the edited
        // property's own line and not anywhere in the inspector.
        EXPECT_TRUE(inspector()
                        ->Lines()
                        .filter(QString::fromLatin1(edit.property) + " = ")
                        .join('\n')
                        .contains(QStringLiteral("gesetzt von der Ereignisanzeige")))
            << inspector()->Lines().join('\n').toStdString();
    }
}

// A group box's and a static text's caption are changes like any other:
// the monitor lists each with its row, and the window shows the new one.
TEST_F(InspectorEditTest, ACaptionOfAGroupBoxOrAStaticTextIsListedLikeAnyChange) {
    struct CaptionEdit {
        const char* component;
        QString row;
        std::function<std::string()> shown;
    };
    const std::vector<CaptionEdit> edits = {
        {"GroupBox1", QStringLiteral("GroupBox1.Caption: \"Eingabe-Parameter\" \u2192 \"Neu\""),
         [] { return Form1->GroupBox1->Caption(); }},
        {"StaticText2", QStringLiteral("StaticText2.Caption: \"Versatzwert\" \u2192 \"Neu\""),
         [] { return static_cast<QLabel*>(Form1->StaticText2->Handle())->text().toStdString(); }},
    };
    for (const CaptionEdit& edit : edits) {
        SCOPED_TRACE(edit.component);
        vcl::record::Clear();
        monitor->ClearButton()->click();
        Edit(edit.component, "Caption", QStringLiteral("Neu"));
        EXPECT_EQ(edit.shown(), "Neu");
        ASSERT_EQ(Entries().size(), 1) << Entries().join('\n').toStdString();
        EXPECT_EQ(monitor->RowsOf(0).join('\n').toStdString(), edit.row.toStdString());
    }
}

TEST_F(InspectorEditTest, AValueOutsideWhatThePropertyTakesChangesNothing) {
    // The spin box takes nothing beyond the range; a character the code
    // page lacks becomes '?'.
    Edit("UpDown1", "Position", QStringLiteral("200"));
    // 200 lies outside the spin box's range, so the typed digits are refused and the position
    // stays at its starting 66.
    EXPECT_EQ(Form1->UpDown1->Position(), 66);
    // The fixture emptied the record in SetUp, so the one entry is this edit's, made even though
    // the value did not change.
    EXPECT_EQ(Entries().size(), 1) << "an entry for no change";
    Edit("Edit2", "Text", QStringLiteral("\U0001F600\u202Ex"));
    EXPECT_EQ(wintest::EditShown(Form1->Edit2), "??x");
    // The window itself and a memo's text are not for editing here.
    ActivateMonitor();
    ASSERT_TRUE(inspector()->Select(QStringLiteral("Form1")));
    ASSERT_TRUE(inspector()->SelectDetail(QStringLiteral("Caption")));
    // Caption can be selected for the form, but no editor opens and apply stays disabled.
    EXPECT_TRUE(inspector()->Editing().isEmpty());
    EXPECT_FALSE(inspector()->ApplyButton()->isEnabled());
}

TEST_F(InspectorEditTest, OnlyHandlersWhoseSignatureFitsAreOffered) {
    const QStringList clicks = {QStringLiteral("\u2014"), "RadioGroup1Click", "BitBtn3Click",
                                "BitBtn4Click",           "BitBtn2Click",     "FormCreate",
                                "BitBtn6Click",           "BitBtn7Click"};
    EXPECT_EQ(OfferedFor("BitBtn2", "OnClick"), clicks);
    EXPECT_EQ(OfferedFor("RadioGroup1", "OnClick"), clicks);
    EXPECT_EQ(OfferedFor("UpDown1", "OnClick"),
              (QStringList{QStringLiteral("\u2014"), "UpDown1Click"}));
    // The form's creation has happened: shown, not offered.
    ActivateMonitor();
    ASSERT_TRUE(inspector()->Select(QStringLiteral("Form1")));
    ASSERT_TRUE(inspector()->SelectDetail(QStringLiteral("OnCreate")));
    // An empty Editing means the inspector shows OnCreate but offers no editor for it.
    EXPECT_TRUE(inspector()->Editing().isEmpty());
}

TEST_F(InspectorEditTest, ARebindingRunsTheNewHandlerAndResettingRestoresTheDesign) {
    // A cleaning first, so Memo2 holds text ("Hallo" becomes "HALLO") that the rebound button must
    // then empty.
    wintest::TypeReplacingAll(Form1->Memo1, QStringLiteral("Hallo"));
    Click(Form1->BitBtn3);
    Settle();
    ASSERT_EQ(wintest::MemoShown(Form1->Memo2), "HALLO");
    // BitBtn4 is rebound to BitBtn6's handler and BitBtn7 unbound, giving the two bindings that
    // the reset must later name.
    Edit("BitBtn4", "OnClick", QStringLiteral("BitBtn6Click"));
    Edit("BitBtn7", "OnClick", QStringLiteral("\u2014"));
    ASSERT_TRUE(inspector()->Select(QStringLiteral("BitBtn4")));
    EXPECT_TRUE(inspector()->Lines().contains(
        QStringLiteral("OnClick = BitBtn6Click (ge\u00E4ndert, im Entwurf: BitBtn4Click)")))
        << inspector()->Lines().join('\n').toStdString();

    // The grouping button now clears the work, as "Wiederholen" does.
    Click(Form1->BitBtn4);
    Settle();
    EXPECT_EQ(wintest::MemoShown(Form1->Memo2), "");
    Click(Form1->BitBtn7);
    QStringList entries = Entries();
    // Counted from the end: the last four entries are the two rebindings, the click on BitBtn4 and
    // the click on BitBtn7. The fatal assert keeps size()-4 from going below zero; the third from
    // last, BitBtn7's rebinding, is not checked.
    ASSERT_GE(entries.size(), 4);
    EXPECT_EQ(entries[entries.size() - 4],
              QStringLiteral("In der Ereignisanzeige ge\u00E4ndert: BitBtn4.OnClick: "
                             "BitBtn4Click \u2192 BitBtn6Click"));
    EXPECT_EQ(entries[entries.size() - 2],
              QStringLiteral("Klick auf BitBtn4 \u201EF\u00FCnfer-Gruppen schalten\u201C "
                             "\u2192 TForm1.BitBtn6Click"));
    EXPECT_TRUE(entries.back().endsWith(QStringLiteral("kein Handler zugewiesen")))
        << entries.back().toStdString();

    ActivateMonitor();
    QTest::mouseClick(inspector()->ResetButton(), Qt::LeftButton);
    ActivateMain();
    entries = Entries();
    // The reset entry lists each changed binding as current → design, in the order of the edits.
    EXPECT_EQ(entries.back(), QStringLiteral("In der Ereignisanzeige: Bindungen zur\u00FCckgesetzt "
                                             "(BitBtn4.OnClick: BitBtn6Click \u2192 BitBtn4Click; "
                                             "BitBtn7.OnClick: \u2014 \u2192 BitBtn7Click)"));
    ASSERT_TRUE(inspector()->Select(QStringLiteral("BitBtn4")));
    EXPECT_TRUE(inspector()->Lines().contains(QStringLiteral("OnClick = BitBtn4Click")));
    wintest::TypeReplacingAll(Form1->Memo1, QStringLiteral("Hallo Welt"));
    Click(Form1->BitBtn3);
    Click(Form1->BitBtn4);
    Settle();
    // BitBtn4 groups again: "Hallo Welt" is cleaned to the nine letters HALLOWELT, and grouping in
    // fives shows "HALLO WELT".
    EXPECT_EQ(wintest::MemoShown(Form1->Memo2), "HALLO WELT");
}

} // namespace
} // namespace montest
