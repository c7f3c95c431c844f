// What a screen reader learns of the window through Qt's accessibility
// interface: every control that takes the focus with its name and role.
#include "common/heard_announcements.h"
#include "cp1252.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QTest>

namespace wintest {
namespace {

QAccessibleInterface* Accessible(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

std::string NameOf(QAccessibleInterface* iface) {
    return iface != nullptr ? EncodeCp1252(iface->text(QAccessible::Name)) : "<none>";
}

struct Expected {
    const char* control;
    QAccessible::Role role;
    QString name;
};

// Buttons by their captions, the texts by the names of their labels, the key
// as a spin box, the grid as a table.
TEST_F(WindowTest, EveryTabStopHasItsRoleAndName) {
    const Expected expected[] = {
        {"BitBtn1", QAccessible::Button, QStringLiteral("Schließen")},
        {"UpDown1", QAccessible::SpinBox, QStringLiteral("Schlüsselbuchstabe")},
        {"Memo1", QAccessible::EditableText, QStringLiteral("Eingabetext")},
        {"BitBtn2", QAccessible::Button, QStringLiteral("Encrypt")},
        {"BitBtn3", QAccessible::Button, QStringLiteral("Bereinigen")},
        {"StringGrid1", QAccessible::Table, QStringLiteral("Substitutionsalphabet")},
        {"Memo2", QAccessible::EditableText, QStringLiteral("Bereinigter Text")},
        {"BitBtn4", QAccessible::Button, QStringLiteral("Fünfer-Gruppen schalten")},
        {"Memo3", QAccessible::EditableText, QStringLiteral("Ausgabetext")},
        {"BitBtn6", QAccessible::Button, QStringLiteral("Wiederholen")},
        {"BitBtn7", QAccessible::Button, QStringLiteral("Fünfer-Gruppen schalten")},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.control);
        TControl* control = Form1->FindComponent(e.control);
        ASSERT_NE(control, nullptr);
        QAccessibleInterface* iface = Accessible(control->Handle());
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), e.role);
        EXPECT_EQ(NameOf(iface), EncodeCp1252(e.name));
    }
    // The radio group's items by their texts, inside the named group.
    QAccessibleInterface* group = Accessible(Form1->RadioGroup1->Handle());
    EXPECT_EQ(group->role(), QAccessible::Grouping);
    EXPECT_EQ(NameOf(group), "Arbeitsrichtung");
    std::vector<std::string> items;
    for (QAbstractButton* item : Form1->RadioGroup1->Handle()->findChildren<QAbstractButton*>()) {
        QAccessibleInterface* iface = Accessible(item);
        EXPECT_EQ(iface->role(), QAccessible::RadioButton);
        items.push_back(NameOf(iface));
    }
    EXPECT_EQ(items, (std::vector<std::string>{"Encrypt", "Decrypt"}));
}

// Whatever the road has enabled, each stop Tab can reach is named.
TEST_F(WindowTest, EveryReachableStopIsNamed) {
    Click(Form1->BitBtn3);
    Click(Form1->BitBtn2);
    for (TControl* control : Form1->TabOrderedControls()) {
        QWidget* stop = TWinControl::TabStopWidget(*control);
        if (stop == nullptr) {
            continue;
        }
        SCOPED_TRACE(control->Name());
        EXPECT_NE(NameOf(Accessible(stop)), "");
    }
}

// The spin box tells the key letter as its value and the position as its
// number, and an arrow key changes both.
TEST_F(WindowTest, TheKeyIsASpinBoxWithTheLetterAsItsValue) {
    QAccessibleInterface* iface = Accessible(Form1->UpDown1->Handle());
    ASSERT_NE(iface, nullptr);
    QAccessibleValueInterface* value = iface->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Value), QStringLiteral("B"));
    // Screen readers speak a spin box's text before its number.
    QAccessibleTextInterface* text = iface->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()), QStringLiteral("B"));
    EXPECT_EQ(value->currentValue().toInt(), 66);
    EXPECT_EQ(value->minimumValue().toInt(), 66);
    EXPECT_EQ(value->maximumValue().toInt(), 90);

    Form1->SetActiveControl(Form1->UpDown1);
    Settle();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    Settle();
    EXPECT_EQ(iface->text(QAccessible::Value), QStringLiteral("C"));
    EXPECT_EQ(text->text(0, -1), QStringLiteral("C"));
    EXPECT_EQ(value->currentValue().toInt(), 67);

    // An assistive tool's own step goes the arrows' way: the window follows.
    QAccessibleActionInterface* actions = iface->actionInterface();
    ASSERT_NE(actions, nullptr);
    actions->doAction(QAccessibleActionInterface::increaseAction());
    Settle();
    EXPECT_EQ(EditShown(Form1->Edit1), "D");
    value->setCurrentValue(200);
    Settle();
    EXPECT_EQ(EditShown(Form1->Edit1), "Z");
    EXPECT_EQ(PanelShown(1), "90");
}

// The grid is a table whose header row gives the column headers, which
// follow the direction.
TEST_F(WindowTest, TheGridIsATableWithItsHeaderRowAsColumnHeaders) {
    QAccessibleInterface* iface = Accessible(Form1->StringGrid1->Handle());
    ASSERT_NE(iface, nullptr);
    QAccessibleTableInterface* table = iface->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columnCount(), 2);
    EXPECT_EQ(table->rowCount(), 26);
    auto headersOf = [&](int row, int col) {
        std::vector<std::string> names;
        QAccessibleInterface* cell = table->cellAt(row, col);
        if (cell == nullptr || cell->tableCellInterface() == nullptr) {
            return names;
        }
        EXPECT_EQ(EncodeCp1252(cell->text(QAccessible::Name)), GridShown(col, row + 1));
        for (QAccessibleInterface* header : cell->tableCellInterface()->columnHeaderCells()) {
            names.push_back(NameOf(header));
        }
        return names;
    };
    EXPECT_EQ(headersOf(0, 0), std::vector<std::string>{"Plain"});
    EXPECT_FALSE(table->cellAt(0, 0)->state().disabled) << "the fixed column reads as available";
    EXPECT_EQ(headersOf(0, 1).size(), 1U);
    EXPECT_EQ(EncodeCp1252(table->cellAt(0, 1)->text(QAccessible::Name)), "B");
    EXPECT_EQ(headersOf(25, 1), std::vector<std::string>{"Cipher"});
    ClickRadioItem(1);
    Settle();
    EXPECT_EQ(headersOf(3, 0), std::vector<std::string>{"Cipher"});
    EXPECT_EQ(headersOf(3, 1), std::vector<std::string>{"Plain"});
}

// Each row's header is its plain (or, decrypting, cipher) letter from the
// fixed column, never a row number, whichever cell of the row is asked.
TEST_F(WindowTest, EachGridRowHasItsFixedLetterAsItsHeader) {
    QAccessibleTableInterface* table = Accessible(Form1->StringGrid1->Handle())->tableInterface();
    ASSERT_NE(table, nullptr);
    for (int direction : {0, 1}) {
        ClickRadioItem(direction);
        Settle();
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int col = 0; col < table->columnCount(); ++col) {
                SCOPED_TRACE(std::to_string(direction) + ": cell " + std::to_string(col) + "," +
                             std::to_string(row));
                QAccessibleTableCellInterface* cell = table->cellAt(row, col)->tableCellInterface();
                ASSERT_NE(cell, nullptr);
                const auto headers = cell->rowHeaderCells();
                ASSERT_EQ(headers.size(), 1);
                EXPECT_EQ(NameOf(headers.front()), GridShown(0, row + 1));
            }
        }
    }
}

// The two grouping buttons read alike; what they say after it tells them apart.
TEST_F(WindowTest, TheTwoGroupingButtonsAreToldApart) {
    QAccessibleInterface* middle = Accessible(Form1->BitBtn4->Handle());
    QAccessibleInterface* output = Accessible(Form1->BitBtn7->Handle());
    EXPECT_EQ(NameOf(middle), NameOf(output));
    EXPECT_NE(middle->text(QAccessible::Description), QString());
    EXPECT_NE(middle->text(QAccessible::Description), output->text(QAccessible::Description));
    Click(Form1->BitBtn7);
    EXPECT_EQ(NameOf(output), "Blocktext") << "the caption still names the button";
}

struct HeardCase {
    const char* step;
    const char* focusBefore;
    Qt::Key key;
    std::vector<QString> heard;
    const char* focusAfter;
};

// A handler run from the keyboard: its result is announced, unless the focus
// lands where the screen reader reads it anyway, and a button that disables
// itself passes the focus to the next step of the work.
TEST_F(WindowTest, WhatAHandlerDidIsHeard) {
    TypeReplacingAll(Form1->Memo1, QStringLiteral("Hallo Welt"));
    const HeardCase road[] = {
        {"clean",
         "BitBtn3",
         Qt::Key_Space,
         {QStringLiteral("Länge bereinigter Text 9")},
         "BitBtn2"},
        {"encrypt", "BitBtn2", Qt::Key_Space, {QStringLiteral("Ausgabetext IBMMPXFMU")}, "BitBtn7"},
        {"groups",
         "BitBtn7",
         Qt::Key_Space,
         {QStringLiteral("Blocktext"), QStringLiteral("Ausgabetext IBMMP XFMU")},
         "BitBtn7"},
        {"block",
         "BitBtn7",
         Qt::Key_Space,
         {QStringLiteral("Fünfer-Gruppen schalten"), QStringLiteral("Ausgabetext IBMMPXFMU")},
         "BitBtn7"},
        {"reset",
         "BitBtn6",
         Qt::Key_Space,
         {QStringLiteral("Länge bereinigter Text ?")},
         "BitBtn6"},
        {"decrypt",
         "RadioGroup1",
         Qt::Key_Down,
         {QStringLiteral("Länge bereinigter Text ?")},
         "RadioGroup1"},
        {"reset again",
         "BitBtn6",
         Qt::Key_Space,
         {QStringLiteral("Länge bereinigter Text ?")},
         "BitBtn6"},
        {"Enter in the grid",
         "StringGrid1",
         Qt::Key_Return,
         {QStringLiteral("Ausgabetext GZKKNVDKS")},
         "StringGrid1"},
    };
    for (const HeardCase& c : road) {
        SCOPED_TRACE(c.step);
        TControl* control = Form1->FindComponent(c.focusBefore);
        Form1->SetActiveControl(control);
        Settle();
        HeardAnnouncements heard;
        QTest::keyClick(QApplication::focusWidget(), c.key);
        Settle();
        EXPECT_EQ(heard.messages, c.heard);
        ASSERT_NE(Form1->ActiveControl(), nullptr);
        EXPECT_EQ(Form1->ActiveControl()->Name(), c.focusAfter);
    }
}

// The status bar is one, and its panels read as texts.
TEST_F(WindowTest, TheStatusPanelsCanBeRead) {
    QAccessibleInterface* bar = Accessible(Form1->StatusBar1->Handle());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::StatusBar);
    EXPECT_EQ(NameOf(bar), "Statusleiste");
    std::vector<std::string> panels;
    for (int i = 0; i < bar->childCount(); ++i) {
        QAccessibleInterface* panel = bar->child(i);
        EXPECT_EQ(panel->role(), QAccessible::StaticText);
        panels.push_back(NameOf(panel));
    }
    EXPECT_EQ(panels, (std::vector<std::string>{"Aktueller Key", "A", "Arbeitsrichtung", "Encrypt",
                                                "L\xE4nge Eingabetext", "?",
                                                "L\xE4nge bereinigter Text", "?", ""}));
}

} // namespace
} // namespace wintest
