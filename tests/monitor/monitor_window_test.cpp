// The monitor driven as a person would, beside the real main window and fed
// by the real record: stepping, pause, clear, filter, copy, the inspector,
// the announcements and the keyboard.
#include "analyse.h"
#include "monitor/Inspector.h"
#include "monitor/SourcePane.h"
#include "monitor_fixture.h"
#include "tests/common/heard_announcements.h"
#include "vcl/EventRecord.h"
#include "vcl/GermanNumbers.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTreeWidget>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <algorithm>

namespace montest {
namespace {

using wintest::Click;
using wintest::Settle;

// Index of the first entry whose title contains `part`; -1 if none.
int EntryWith(const QStringList& entries, const QString& part) {
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i].contains(part)) {
            return i;
        }
    }
    return -1;
}

void ClickButton(QPushButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
}

// Cleans "Hallo Welt": a short run with a pass per character.
void CleanHalloWelt() {
    wintest::TypeReplacingAll(Form1->Memo1, QStringLiteral("Hallo Welt"));
    Click(Form1->BitBtn3);
    Settle();
}

class MonitorWindowTest : public MonitorTest {};

TEST_F(MonitorWindowTest, TheCreationComesFirstAndEachClickAddsItsEntry) {
    QStringList entries = Entries();
    ASSERT_EQ(entries.size(), 1) << entries.join('\n').toStdString();
    EXPECT_TRUE(entries[0].endsWith(QStringLiteral("\u2192 TForm1.FormCreate")))
        << entries[0].toStdString();

    CleanHalloWelt();
    Click(Form1->BitBtn2);
    entries = Entries();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(
        entries[1],
        QStringLiteral("Klick auf BitBtn3 \u201EBereinigen\u201C \u2192 TForm1.BitBtn3Click"));
    EXPECT_TRUE(entries[2].endsWith(QStringLiteral("\u2192 TForm1.BitBtn2Click")));
    // Every entry of a handler that ran ends in the row about repainting.
    const QStringList rows = monitor->RowsOf(1);
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.back(),
              QStringLiteral("Handler beendet \u2013 erst jetzt wird das Fenster neu gezeichnet "
                             "und das n\u00E4chste Ereignis bearbeitet"));
}

TEST_F(MonitorWindowTest, AClickOnADisabledButtonIsListedWithItsReasonAndNoRows) {
    ASSERT_FALSE(Form1->BitBtn2->Enabled());
    Click(Form1->BitBtn2);
    const QStringList entries = Entries();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_TRUE(entries[1].contains(
        QStringLiteral("BitBtn2 ist deaktiviert \u2013 kein Handler aufgerufen")))
        << entries[1].toStdString();
    EXPECT_TRUE(monitor->RowsOf(1).isEmpty());
    // Dimmed, and said in words too, not by its colour alone.
    const QTreeWidgetItem* item = monitor->Log()->topLevelItem(1);
    EXPECT_TRUE(item->font(0).italic());
}

TEST_F(MonitorWindowTest, SteppingReplaysTheChangesAndMovesTheMarkWithoutRunningAnything) {
    CleanHalloWelt();
    const std::size_t runs = vcl::record::Runs().size();
    const std::string cleaned = Form1->Memo2->Text();
    const int entry = EntryWith(Entries(), QStringLiteral("BitBtn3Click"));
    ASSERT_GE(entry, 0);
    monitor->SelectEntry(entry);
    EXPECT_EQ(monitor->StepIndex(), -1);
    // The entry alone shows its handler's definition, nothing marked.
    EXPECT_EQ(monitor->Source()->MarkedLine(), 0);

    ClickButton(monitor->ForwardButton());
    EXPECT_EQ(monitor->StepIndex(), 0);
    EXPECT_EQ(MarkedLineText(), QStringLiteral("BitBtn2->SetEnabled(true);"));
    const int first = monitor->Source()->MarkedLine();

    ActivateMonitor();
    QTest::keyClick(monitor->Log(), Qt::Key_F8);
    Settle();
    EXPECT_EQ(monitor->StepIndex(), 1);
    EXPECT_EQ(MarkedLineText(), QStringLiteral("BitBtn3->SetEnabled(false);"));
    EXPECT_EQ(monitor->Source()->MarkedLine(), first + 1);

    QTest::keyClick(monitor->Log(), Qt::Key_F7);
    Settle();
    EXPECT_EQ(monitor->Source()->MarkedLine(), first);
    ClickButton(monitor->BackButton());
    EXPECT_EQ(monitor->StepIndex(), 0) << "stays at the first change";

    // To the end: the last step is the last row with a line, and further
    // steps stay there.
    for (int i = 0; i < 1000; ++i) {
        QTest::keyClick(monitor->Log(), Qt::Key_F8);
    }
    Settle();
    const int last = monitor->StepIndex();
    QTest::keyClick(monitor->Log(), Qt::Key_F8);
    EXPECT_EQ(monitor->StepIndex(), last);
    EXPECT_GT(monitor->Source()->MarkedLine(), 0);

    EXPECT_EQ(vcl::record::Runs().size(), runs) << "stepping runs no handler";
    EXPECT_EQ(Form1->Memo2->Text(), cleaned);
}

TEST_F(MonitorWindowTest, PauseHoldsTheViewWhileRecordingGoesOn) {
    const QStringList before = Entries();
    ClickButton(monitor->PauseButton());
    Click(Form1->BitBtn7);
    Click(Form1->BitBtn7);
    EXPECT_EQ(Entries(), before);
    ClickButton(monitor->PauseButton()); // now "Weiter"
    const QStringList after = Entries();
    ASSERT_EQ(after.size(), before.size() + 2);
    EXPECT_TRUE(after.back().endsWith(QStringLiteral("TForm1.BitBtn7Click")));
}

TEST_F(MonitorWindowTest, ClearEmptiesTheLogAndTheNextClickStartsItAgain) {
    CleanHalloWelt();
    ClickButton(monitor->ClearButton());
    EXPECT_TRUE(Entries().isEmpty());
    EXPECT_EQ(monitor->Source()->MarkedLine(), 0);
    Click(Form1->BitBtn7);
    const QStringList entries = Entries();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_TRUE(entries[0].endsWith(QStringLiteral("TForm1.BitBtn7Click")));
}

TEST_F(MonitorWindowTest, TheFilterKeepsTheEntriesThatTouchAComponent) {
    CleanHalloWelt();
    Click(Form1->BitBtn2);
    Click(Form1->BitBtn7);
    QComboBox* filter = monitor->Filter();
    const struct {
        const char* component;
        QStringList handlers; // of the entries left, in order
    } cases[] = {
        // Memo3 is changed by Encrypt and by the output's grouping.
        {"Memo3", {"BitBtn2Click", "BitBtn7Click"}},
        // Clicked or changed: BitBtn3 by its own click only.
        {"BitBtn3", {"BitBtn3Click"}},
        {"StringGrid1", {"FormCreate"}},
        {"Panel1", {}},
    };
    for (const auto& c : cases) {
        filter->setCurrentIndex(filter->findText(QString::fromLatin1(c.component)));
        const QStringList entries = Entries();
        QStringList handlers;
        for (const QString& entry : entries) {
            handlers << entry.section(QLatin1Char('.'), -1);
        }
        EXPECT_EQ(handlers, c.handlers) << c.component;
    }
    filter->setCurrentIndex(0);
    EXPECT_EQ(Entries().size(), 4);

    // Set before they arrive, the filter sorts the new runs too: the
    // grouping touches Memo3, the arrow does not.
    filter->setCurrentIndex(filter->findText(QStringLiteral("Memo3")));
    ActivateMain();
    wintest::ClickArrow(btNext);
    Click(Form1->BitBtn7);
    QStringList handlers;
    for (const QString& entry : Entries()) {
        handlers << entry.section(QLatin1Char('.'), -1);
    }
    EXPECT_EQ(handlers.join(QLatin1Char(' ')).toStdString(),
              "BitBtn2Click BitBtn7Click BitBtn7Click");
    filter->setCurrentIndex(0);
    EXPECT_EQ(Entries().size(), 6);
}

TEST_F(MonitorWindowTest, CopyPutsTheSelectedEntriesAsPlainTextOnTheClipboard) {
    CleanHalloWelt();
    Click(Form1->BitBtn2);
    const QStringList entries = Entries();
    monitor->SelectEntry(2);
    ActivateMonitor();
    QTest::keyClick(monitor->Log(), Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    QStringList expected{entries[2]};
    for (const QString& row : monitor->RowsOf(2)) {
        expected << QStringLiteral("    ") + row;
    }
    EXPECT_EQ(copied, expected.join('\n') + '\n');
    EXPECT_TRUE(copied.contains(QStringLiteral("Memo3.Text")));

    // Two entries, by a row of one and the other entry selected.
    monitor->Log()->clearSelection();
    monitor->Log()->topLevelItem(1)->setSelected(true);
    monitor->Log()->topLevelItem(2)->setExpanded(true);
    monitor->Log()->topLevelItem(2)->child(0)->setSelected(true);
    ClickButton(monitor->CopyButton());
    const QString both = QApplication::clipboard()->text();
    EXPECT_TRUE(both.startsWith(entries[1] + '\n'));
    EXPECT_TRUE(both.contains('\n' + entries[2] + '\n'));
}

TEST_F(MonitorWindowTest, TheInspectorShowsBindingsAndWhichHandlerSetAProperty) {
    monitor::Inspector* inspector = monitor->Inspector();
    ASSERT_TRUE(inspector->Select(QStringLiteral("BitBtn2")));
    QStringList lines = inspector->Lines();
    EXPECT_TRUE(lines.contains(QStringLiteral("OnClick = BitBtn2Click")));
    // Disabled by the layout, not by a handler.
    EXPECT_TRUE(lines.contains(QStringLiteral("Enabled = false")))
        << lines.join('\n').toStdString();

    ASSERT_TRUE(inspector->Select(QStringLiteral("Edit1")));
    EXPECT_TRUE(inspector->Lines().contains(QStringLiteral("keine")));
    ASSERT_TRUE(inspector->Select(QStringLiteral("BitBtn1")));
    EXPECT_TRUE(inspector->Lines().contains(QStringLiteral("OnClick = \u2014")))
        << "the close button has no handler";

    // Live: the selected component follows the handlers' changes.
    ASSERT_TRUE(inspector->Select(QStringLiteral("BitBtn2")));
    CleanHalloWelt();
    EXPECT_TRUE(
        inspector->Lines().contains(QStringLiteral("Enabled = true, gesetzt von BitBtn3Click")));
    Click(Form1->BitBtn2);
    Settle();
    EXPECT_TRUE(
        inspector->Lines().contains(QStringLiteral("Enabled = false, gesetzt von BitBtn2Click")))
        << inspector->Lines().join('\n').toStdString();

    // Later runs of other handlers leave who set it as it was.
    ActivateMain();
    wintest::ClickArrow(btNext);
    Click(Form1->BitBtn4);
    Settle();
    ASSERT_TRUE(inspector->Select(QStringLiteral("Memo3")));
    EXPECT_TRUE(inspector->Lines().contains(
        QStringLiteral("Text = 9 Zeichen \"IBMMPXFMU\", gesetzt von BitBtn2Click")))
        << inspector->Lines().join('\n').toStdString();
    ASSERT_TRUE(inspector->Select(QStringLiteral("BitBtn2")));
    EXPECT_TRUE(
        inspector->Lines().contains(QStringLiteral("Enabled = false, gesetzt von BitBtn2Click")))
        << inspector->Lines().join('\n').toStdString();
}

TEST_F(MonitorWindowTest, AScreenReaderHearsOneShortAnnouncementPerRun) {
    HeardAnnouncements heard;
    CleanHalloWelt();
    const int changes = static_cast<int>(vcl::record::Runs().back().Changes());
    ASSERT_GT(changes, 1);
    const auto mine = [&] {
        std::vector<QString> messages;
        for (const QString& m : heard.messages) {
            if (m.startsWith(QStringLiteral("BitBtn"))) {
                messages.push_back(m);
            }
        }
        return messages;
    };
    EXPECT_EQ(mine(), std::vector<QString>{
                          QStringLiteral("BitBtn3Click: %1 \u00C4nderungen").arg(changes)});
    // The window's own announcement is still heard beside it.
    EXPECT_NE(std::find(heard.messages.begin(), heard.messages.end(),
                        QStringLiteral("L\u00E4nge bereinigter Text 9")),
              heard.messages.end());
    heard.messages.clear();
    Click(Form1->BitBtn2);
    Settle();
    Click(Form1->BitBtn2); // disabled now
    Settle();
    ASSERT_EQ(mine().size(), 2u);
    EXPECT_EQ(mine()[1], QStringLiteral("BitBtn2 ist deaktiviert \u2013 kein Handler aufgerufen"));
}

// A paint runs whenever the window system asks for one. It is listed like
// any handler run, but not said: opening the analysis window is not heard
// as "PaintBox1Paint: 0 \u00C4nderungen", and a click is heard by its own
// handler, not by the paint it brings about.
TEST_F(MonitorWindowTest, PaintsAreListedButNotAnnounced) {
    HeardAnnouncements heard;
    Application->CreateForm(Form2);
    const auto closeForm2 = qScopeGuard([] {
        delete Form2;
        Form2 = nullptr;
    });
    Form2->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form2->Handle()));
    const auto paints = [this] {
        return static_cast<int>(Entries().filter(QStringLiteral(".PaintBox1Paint")).size());
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return paints() > 0; }));

    Form2->Handle()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form2->Handle()));
    wintest::PasteReplacingAll(Form2->Memo1, QStringLiteral("Ein Text, der analysiert wird"));
    const int paintsBefore = paints();
    Click(Form2->BitBtn2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return paints() > paintsBefore; }));
    Settle();
    const auto said = [&](const QString& start) {
        return std::count_if(heard.messages.begin(), heard.messages.end(),
                             [&](const QString& m) { return m.startsWith(start); });
    };
    EXPECT_EQ(said(QStringLiteral("PaintBox1Paint")), 0);
    EXPECT_EQ(said(QStringLiteral("BitBtn2Click: ")), 1);
}

TEST_F(MonitorWindowTest, TabWalksLogSourceInspectorAndButtonsAndEnterOpensAnEntry) {
    CleanHalloWelt();
    ActivateMonitor();
    monitor->Log()->setFocus(Qt::TabFocusReason);
    const std::vector<QWidget*> road = {
        monitor->Log(), monitor->Source(), monitor->Inspector()->Components(),
        monitor->Inspector()->Details(),
        // the editor waits for a property
        monitor->Inspector()->ResetButton(), monitor->BackButton(), monitor->ForwardButton(),
        monitor->PauseButton(), monitor->ClearButton(), monitor->CopyButton(), monitor->Filter(),
        monitor->PredictButton(), monitor->Log()};
    for (std::size_t i = 0; i + 1 < road.size(); ++i) {
        ASSERT_EQ(QApplication::focusWidget(), road[i])
            << "stop " << i << ": " << QApplication::focusWidget()->metaObject()->className() << " "
            << QApplication::focusWidget()->objectName().toStdString();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), road.back());

    // Down to the cleaning's entry, Enter: opened, its first change marked.
    monitor->SelectEntry(0);
    QTest::keyClick(monitor->Log(), Qt::Key_Down);
    QTest::keyClick(monitor->Log(), Qt::Key_Return);
    Settle();
    EXPECT_EQ(monitor->SelectedEntry(), 1);
    EXPECT_TRUE(monitor->Log()->topLevelItem(1)->isExpanded());
    EXPECT_EQ(MarkedLineText(), QStringLiteral("BitBtn2->SetEnabled(true);"));
    // A row read when focused: its whole text.
    const QTreeWidgetItem* row = monitor->Log()->currentItem();
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->text(0).startsWith(QStringLiteral("BitBtn2.Enabled: false")));
}

// Qt's offscreen platform has no accessibility bridge: while this lives,
// the names of the items Qt tells a screen reader have the focus are kept
// where Qt hands them to the bridge.
class FocusHeard {
public:
    FocusHeard() {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        previous_ = QAccessible::installUpdateHandler(&Heard);
        names().clear();
    }
    ~FocusHeard() {
        QAccessible::installUpdateHandler(previous_);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    }
    FocusHeard(const FocusHeard&) = delete;
    FocusHeard& operator=(const FocusHeard&) = delete;

    // The focus events in order: an item's name, or the widget's.
    static QStringList& names() {
        static QStringList heard;
        return heard;
    }

private:
    static void Heard(QAccessibleEvent* event) {
        if (event->type() == QAccessible::Focus) {
            QAccessibleInterface* iface = event->accessibleInterface();
            names() << (iface != nullptr ? iface->text(QAccessible::Name) : QString());
        }
    }
    QAccessible::UpdateHandler previous_ = nullptr;
};

// F12 shows the monitor and activates it, its list taking the focus at the
// newest entry: the list is heard by its name, then that entry.
TEST_F(MonitorWindowTest, OpenedTheMonitorTellsTheScreenReaderTheNewestEntry) {
    CleanHalloWelt();
    Click(Form1->BitBtn2);
    Settle();
    FocusHeard heard;
    monitor::EventMonitor opened(Form1, monitor::RecordSource());
    opened.show();
    opened.raise();
    opened.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&opened));
    const QString newest = opened.EntryTitles().back();
    ASSERT_TRUE(newest.endsWith(QStringLiteral("BitBtn2Click"))) << newest.toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return FocusHeard::names().endsWith(newest); }))
        << FocusHeard::names().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(opened.SelectedEntry(), opened.EntryTitles().size() - 1);

    // Back from the main window by a key, the list is heard where it was left.
    ActivateMain();
    opened.SelectEntry(1);
    FocusHeard::names().clear();
    opened.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&opened));
    const QString left = opened.EntryTitles()[1];
    EXPECT_TRUE(QTest::qWaitFor([&] { return FocusHeard::names().endsWith(left); }))
        << FocusHeard::names().join(QStringLiteral(" | ")).toStdString();
}

// What a user may paste: NUL, emoji, a lone surrogate, a right-to-left mark,
// every byte value, a long line. The monitor lists it on one line each, and
// the inspector shows the memo by its length and its beginning.
TEST_F(MonitorWindowTest, StrangeTextsAreListedOnOneLineWithoutHarm) {
    QString strange = QStringLiteral("a\u0000b \U0001F600 ") + QChar(0xD800) +
                      QStringLiteral(" \u200F\u05D0 \r\n\t");
    for (int byte = 1; byte < 256; ++byte) {
        strange += QChar(byte);
    }
    strange += QString(5000, QLatin1Char('x'));
    wintest::PasteReplacingAll(Form1->Memo1, strange);
    Click(Form1->BitBtn3);
    const QStringList entries = Entries();
    ASSERT_EQ(entries.size(), 2);
    for (const QString& row : monitor->RowsOf(1)) {
        EXPECT_FALSE(row.contains(QLatin1Char('\n')) || row.contains(QLatin1Char('\r')) ||
                     row.contains(QChar(0)))
            << row.toStdString();
        EXPECT_LT(row.size(), 200) << row.toStdString();
    }
    ASSERT_TRUE(monitor->Inspector()->Select(QStringLiteral("Memo1")));
    const QStringList lines = monitor->Inspector()->Lines();
    const std::string text = Form1->Memo1->Text();
    EXPECT_TRUE(lines.first().startsWith(
        QStringLiteral("Text = %1 Zeichen \"")
            .arg(QString::fromStdString(vcl::GroupedDecimal(text.size())))))
        << lines.first().toStdString();
    EXPECT_FALSE(lines.first().contains(QLatin1Char('\n')));
}

} // namespace
} // namespace montest
