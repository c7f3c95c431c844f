// The road through the window as the monitor lists it, checked against a
// table written from the handlers' steps: each entry's event and handler,
// its changes in order, and for each change the source line marked (and,
// for a change made in a helper, the handler's line that called it).
#include "monitor/SourcePane.h"
#include "monitor_fixture.h"

#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <functional>

namespace montest {
namespace {

using wintest::Click;

struct Change {
    QString row;    // the row as listed
    QString line;   // the marked source line, trimmed
    QString caller; // the handler's line that called the helper; empty: none
};

struct Entry {
    const char* what;
    std::function<void()> act;
    QString title;
    std::vector<Change> changes; // the first ones, in order
};

const QString kGroups = QStringLiteral("F\u00FCnfer-Gruppen schalten");

// Rows and marks of one entry: the rows up to the closing row, each with
// the lines the source pane marks when it is selected.
std::vector<Change> Listed(monitor::EventMonitor& monitor, int entry) {
    monitor.SelectEntry(entry);
    QTreeWidgetItem* item = monitor.Log()->currentItem();
    item->setExpanded(true);
    std::vector<Change> listed;
    for (int i = 0; i < item->childCount(); ++i) {
        monitor.Log()->setCurrentItem(item->child(i));
        const monitor::SourcePane* pane = monitor.Source();
        listed.push_back({item->child(i)->text(0), pane->LineText(pane->MarkedLine()).trimmed(),
                          pane->LineText(pane->CallerLine()).trimmed()});
    }
    return listed;
}

class RoadTest : public MonitorTest {};

TEST_F(RoadTest, EachEntryListsItsChangesInOrderWithTheLinesThatMadeThem) {
    wintest::TypeReplacingAll(Form1->Memo1, QStringLiteral("Hallo Welt"));
    const std::vector<Entry> road = {
        {"clean",
         [] { Click(Form1->BitBtn3); },
         QStringLiteral("Klick auf BitBtn3 \u201EBereinigen\u201C \u2192 TForm1.BitBtn3Click"),
         {
             {QStringLiteral("BitBtn2.Enabled: false \u2192 true"),
              QStringLiteral("BitBtn2->SetEnabled(true);"),
              {}},
             {QStringLiteral("BitBtn3.Enabled: true \u2192 false"),
              QStringLiteral("BitBtn3->SetEnabled(false);"),
              {}},
             {QStringLiteral("BitBtn4.Enabled: false \u2192 true"),
              QStringLiteral("BitBtn4->SetEnabled(true);"),
              {}},
             {QStringLiteral("StatusBar1.Panels[5].Text: \"?\" \u2192 \"10\""),
              QStringLiteral("StatusBar1->Panels(5).SetText(Decimal(InputLength));"),
              {}},
             {QStringLiteral("Edit3.Text: \"?\" \u2192 \"10\""),
              QStringLiteral("Edit3->SetText(Decimal(InputLength));"),
              {}},
         }},
        {"encrypt",
         [] { Click(Form1->BitBtn2); },
         QStringLiteral("Klick auf BitBtn2 \u201EEncrypt\u201C \u2192 TForm1.BitBtn2Click"),
         {
             {QStringLiteral("BitBtn2.Enabled: true \u2192 false"),
              QStringLiteral("BitBtn2->SetEnabled(false);"),
              {}},
             {QStringLiteral("BitBtn6.Enabled: false \u2192 true"),
              QStringLiteral("BitBtn6->SetEnabled(true);"),
              {}},
             {QStringLiteral("Memo3.Text: 0 Zeichen \"\" \u2192 9 Zeichen \"IBMMPXFMU\""),
              QStringLiteral("Memo3->SetText(OutputText);"),
              {}},
         }},
        {"output in groups",
         [] { Click(Form1->BitBtn7); },
         QStringLiteral("Klick auf BitBtn7 \u201E") + kGroups +
             QStringLiteral("\u201C \u2192 TForm1.BitBtn7Click"),
         {
             {QStringLiteral("BitBtn7.Caption: \"") + kGroups +
                  QStringLiteral("\" \u2192 \"Blocktext\""),
              QStringLiteral("button->SetCaption(texts::ToggleToBlock);"),
              QStringLiteral("ToggleGroups(BitBtn7, Memo3, OutputText);")},
             {QStringLiteral("Memo3.Text: 9 Zeichen \"IBMMPXFMU\" \u2192 0 Zeichen \"\""),
              QStringLiteral("memo->Clear();"),
              QStringLiteral("ToggleGroups(BitBtn7, Memo3, OutputText);")},
             {QStringLiteral("Memo3.Text: 0 Zeichen \"\" \u2192 10 Zeichen \"IBMMP XFMU\""),
              QStringLiteral("memo->SetText(workbench::GroupInFives(text));"),
              QStringLiteral("ToggleGroups(BitBtn7, Memo3, OutputText);")},
         }},
        {"reset",
         [] { Click(Form1->BitBtn6); },
         QStringLiteral("Klick auf BitBtn6 \u201EWiederholen\u201C \u2192 TForm1.BitBtn6Click"),
         {
             {QStringLiteral("BitBtn7.Caption: \"Blocktext\" \u2192 \"") + kGroups +
                  QStringLiteral("\""),
              QStringLiteral("BitBtn7->SetCaption(texts::ToggleToGroups);"),
              {}},
             {QStringLiteral("Memo1.Text: 10 Zeichen \"Hallo Welt\" \u2192 0 Zeichen \"\""),
              QStringLiteral("Memo1->Clear();"), QStringLiteral("ClearWork();")},
             {QStringLiteral("Memo2.Text: 9 Zeichen \"HALLOWELT\" \u2192 0 Zeichen \"\""),
              QStringLiteral("Memo2->Clear();"), QStringLiteral("ClearWork();")},
             {QStringLiteral("Memo3.Text: 10 Zeichen \"IBMMP XFMU\" \u2192 0 Zeichen \"\""),
              QStringLiteral("Memo3->Clear();"), QStringLiteral("ClearWork();")},
             {QStringLiteral("Edit3.Text: \"10\" \u2192 \"?\""),
              QStringLiteral("Edit3->SetText(texts::Unknown);"), QStringLiteral("ClearWork();")},
             {QStringLiteral("Edit4.Text: \"9\" \u2192 \"?\""),
              QStringLiteral("Edit4->SetText(texts::Unknown);"), QStringLiteral("ClearWork();")},
             {QStringLiteral("BitBtn3.Enabled: false \u2192 true"),
              QStringLiteral("BitBtn3->SetEnabled(encrypt);"),
              {}},
         }},
        {"key up",
         [] { wintest::ClickArrow(btNext); },
         QStringLiteral("UpDown1: Pfeil nach oben \u2192 TForm1.UpDown1Click"),
         {
             {QStringLiteral("Edit1.Text: \"B\" \u2192 \"C\""),
              QStringLiteral("Edit1->SetText(std::string(1, static_cast<char>(position)));"),
              {}},
             {QStringLiteral("Edit2.Text: \"1\" \u2192 \"2\""),
              QStringLiteral("Edit2->SetText(Decimal(position - 'A'));"),
              {}},
             {QStringLiteral("StatusBar1.Panels[1].Text: \"A\" \u2192 \"67\""),
              QStringLiteral("StatusBar1->Panels(1).SetText(Decimal(UpDown1->Position()));"),
              QStringLiteral("ShowKeyPosition();")},
             {QStringLiteral("StringGrid1.Cells[1, 1]: \"B\" \u2192 \"C\""),
              QStringLiteral(
                  "StringGrid1->SetCells(1, row, std::string(1, table.column1[row - 1]));"),
              QStringLiteral("ShowShiftTable(ReadOffset(), CurrentDirection());")},
         }},
        {"to Decrypt",
         [] { wintest::ClickRadioItem(1); },
         QStringLiteral(
             "RadioGroup1: \u201EDecrypt\u201C gew\u00E4hlt \u2192 TForm1.RadioGroup1Click"),
         {
             {QStringLiteral("StringGrid1.Cells[0, 0]: \"Plain\" \u2192 \"Cipher\""),
              QStringLiteral("StringGrid1->SetCells(0, 0, table.headers[0]);"),
              QStringLiteral("ShowShiftTable(offset, direction);")},
         }},
        {"disabled button",
         [] { Click(Form1->BitBtn2); },
         QStringLiteral("Klick auf BitBtn2 \u201EDecrypt\u201C \u2013 BitBtn2 ist deaktiviert "
                        "\u2013 kein Handler aufgerufen"),
         {}},
    };
    for (const Entry& step : road) {
        const int before = static_cast<int>(Entries().size());
        step.act();
        const QStringList entries = Entries();
        ASSERT_EQ(entries.size(), before + 1) << step.what;
        EXPECT_EQ(entries.back(), step.title) << step.what;
        const std::vector<Change> listed = Listed(*monitor, before);
        ASSERT_GE(listed.size(), step.changes.size()) << step.what;
        for (std::size_t i = 0; i < step.changes.size(); ++i) {
            EXPECT_EQ(listed[i].row, step.changes[i].row) << step.what << " row " << i;
            EXPECT_EQ(listed[i].line, step.changes[i].line) << step.what << " row " << i;
            EXPECT_EQ(listed[i].caller, step.changes[i].caller) << step.what << " row " << i;
        }
        ActivateMain();
    }
}

// Each handler's first change marks a line inside that handler: between its
// definition and the next definition in the unit.
TEST_F(RoadTest, EachHandlersFirstChangeLiesInsideThatHandler) {
    wintest::TypeReplacingAll(Form1->Memo1, QStringLiteral("Hallo Welt"));
    Click(Form1->BitBtn3);
    Click(Form1->BitBtn2);
    Click(Form1->BitBtn4);
    Click(Form1->BitBtn7);
    Click(Form1->BitBtn6);
    wintest::ClickArrow(btNext);
    wintest::ClickRadioItem(1);
    const QStringList entries = Entries();
    ASSERT_EQ(entries.size(), 8);
    for (int e = 0; e < entries.size(); ++e) {
        const QString handler = entries[e].section(QLatin1Char('.'), -1);
        monitor->SelectEntry(e);
        monitor->ForwardButton()->click();
        const monitor::SourcePane* pane = monitor->Source();
        const int start = pane->HandlerLine(handler);
        ASSERT_GT(start, 0) << handler.toStdString();
        // The handler's own line: the change itself, or the call of the helper.
        const int own = pane->CallerLine() > 0 ? pane->CallerLine() : pane->MarkedLine();
        EXPECT_GT(own, start) << handler.toStdString();
        int end = start + 1;
        while (!pane->LineText(end).startsWith(QLatin1Char('}')) && end < start + 200) {
            ++end;
        }
        EXPECT_LT(own, end) << handler.toStdString();
    }
}

// The cleaning pass by pass: each pass a row and the displays it changed,
// the working text among them, and the window showing the last pass.
TEST_F(RoadTest, TheCleaningListsEachPassWhileTheWindowShowsTheLast) {
    const struct {
        const char* what;
        QString input;
        bool leftOut; // more passes than the log lists one by one
    } cases[] = {
        {"umlauts, sharp s, digits, punctuation", QStringLiteral("Gr\u00FC\u00DFe, 42 \u00C4pfel!"),
         false},
        {"a long text", QString(300, QLatin1Char('a')) + QStringLiteral("\u00E4!"), true},
    };
    for (const auto& c : cases) {
        ActivateMain();
        if (!Form1->BitBtn3->Enabled()) {
            wintest::ClickRadioItem(1); // the way to Decrypt enables cleaning again
        }
        wintest::TypeReplacingAll(Form1->Memo1, c.input);
        const int entry = static_cast<int>(Entries().size());
        Click(Form1->BitBtn3);
        ASSERT_EQ(Entries().size(), entry + 1) << c.what;
        const QStringList rows = monitor->RowsOf(entry);
        int passes = 0;
        QString lastMemo2;
        bool leftOut = false;
        for (int i = 0; i < rows.size(); ++i) {
            if (rows[i].startsWith(QStringLiteral("Durchgang "))) {
                ++passes;
                EXPECT_EQ(rows[i], QStringLiteral("Durchgang %1").arg(passes)) << c.what;
            } else if (rows[i].contains(QStringLiteral("weitere Durchg\u00E4nge nicht einzeln"))) {
                leftOut = true;
                passes = rows[i].section(QLatin1Char(' '), 1, 1).remove(QLatin1Char('.')).toInt() +
                         passes;
            } else if (rows[i].startsWith(QStringLiteral("Memo2.Text: "))) {
                lastMemo2 = rows[i].section(QStringLiteral(" \u2192 "), 1);
            }
        }
        EXPECT_EQ(leftOut, c.leftOut) << c.what;
        EXPECT_GT(passes, 1) << c.what;
        // The window shows the last pass: the finished clean text.
        const std::string shown = Form1->Memo2->Text();
        EXPECT_EQ(lastMemo2, QStringLiteral("%1 Zeichen \"%2\"%3")
                                 .arg(shown.size())
                                 .arg(QString::fromLatin1(shown.substr(0, 40)))
                                 .arg(shown.size() > 40 ? QStringLiteral("\u2026") : QString()))
            << c.what;
    }
}

} // namespace
} // namespace montest
