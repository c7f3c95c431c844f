// What a screen reader learns of the window through Qt's accessibility
// interface: every control that takes the focus with its name and role.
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
    EXPECT_EQ(value->currentValue().toInt(), 66);
    EXPECT_EQ(value->minimumValue().toInt(), 66);
    EXPECT_EQ(value->maximumValue().toInt(), 90);

    Form1->SetActiveControl(Form1->UpDown1);
    Settle();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    Settle();
    EXPECT_EQ(iface->text(QAccessible::Value), QStringLiteral("C"));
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
