/*
 * Tests LoadLayout, which builds a form from a TFormLayout of rows. Each row creates one control
 * and sets its bounds, caption, font, properties, tab number and status panels, and a TPublished
 * table links it to a form field and a click handler. Any mistake in the rows or the table must
 * throw std::logic_error naming the culprit; a parameterised suite spoils the good rows one way
 * per case. Further tests cover tab order, the first focused control, member-function handlers
 * bound to the form that loaded them, rebinding by published name, and grid header rows and column
 * widths.
 */
#include "vcl/EventRecord.h"
#include "vcl/Rebinding.h"
#include "vcl/vcl.h"

#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A small window described as data, the way the program describes its own.
class LayoutForm : public TForm {
public:
    // Null until LoadLayout fills each field from the row of the same name through Published().
    TPanel* Panel1 = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TStaticText* StaticText1 = nullptr;
    TEdit* Edit1 = nullptr;
    TMemo* Memo1 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    TUpDown* UpDown1 = nullptr;
    TRadioGroup* RadioGroup1 = nullptr;
    TStringGrid* StringGrid1 = nullptr;

    // Each bound handler appends its name here, so tests can check which handlers ran and in what
    // order.
    std::vector<std::string> calls;

    // The handler lambdas capture `this`, so a table built here reaches only this form's `calls`.
    // The two event types matter: the error cases show a handler of the wrong type is rejected.
    TPublished Published() {
        TPublished published;
        published.Field("Panel1", &LayoutForm::Panel1)
            .Field("StatusBar1", &LayoutForm::StatusBar1)
            .Field("GroupBox1", &LayoutForm::GroupBox1)
            .Field("StaticText1", &LayoutForm::StaticText1)
            .Field("Edit1", &LayoutForm::Edit1)
            .Field("Memo1", &LayoutForm::Memo1)
            .Field("BitBtn1", &LayoutForm::BitBtn1)
            .Field("UpDown1", &LayoutForm::UpDown1)
            .Field("RadioGroup1", &LayoutForm::RadioGroup1)
            .Field("StringGrid1", &LayoutForm::StringGrid1)
            .Method("BitBtn1Click", TNotifyEvent([this](TObject*) { calls.push_back("BitBtn1"); }))
            .Method("UpDown1Click",
                    TUDClickEvent([this](TObject*, TUDBtnType) { calls.push_back("UpDown1"); }))
            .Method("RadioGroup1Click",
                    TNotifyEvent([this](TObject*) { calls.push_back("RadioGroup1"); }))
            .Method("FormCreate",
                    TNotifyEvent([this](TObject*) { calls.push_back("FormCreate"); }));
        return published;
    }
};

// The row for Edit1 uses this font, and the load test compares the control's font back to it.
const TFont kCourier{"Courier New", 13, true, false, clGreen};

// Rows list each parent before its children. After the bounds come caption, font, colour, extra
// properties, click handler name, tab number and status panels. Items in a list property are
// separated by "\n".
std::vector<TControlLayout> GoodRows() {
    return {
        {"Panel1", "TPanel", "Form1", 8, 8, 380, 260},
        {"StatusBar1",
         "TStatusBar",
         "Form1",
         0,
         281,
         400,
         19,
         {},
         {},
         clDefault,
         {{"Align", "alBottom"}},
         {},
         0,
         {{100, "Aktueller Key"}, {50, "A"}}},
        {"GroupBox1",
         "TGroupBox",
         "Panel1",
         8,
         8,
         360,
         240,
         "Eingabe-Parameter",
         {},
         clDefault,
         {},
         {},
         0},
        {"StaticText1",
         "TStaticText",
         "GroupBox1",
         8,
         16,
         80,
         17,
         "L\xE4nge",
         {},
         clDefault,
         {},
         {},
         5},
        {"Edit1",
         "TEdit",
         "GroupBox1",
         100,
         16,
         30,
         24,
         "B",
         kCourier,
         clDefault,
         {{"Enabled", "false"}},
         {},
         4},
        {"Memo1",
         "TMemo",
         "GroupBox1",
         8,
         48,
         200,
         60,
         "Zeile 1\r\nZeile 2",
         {},
         clDefault,
         {{"ScrollBars", "ssVertical"}},
         {},
         2},
        {"BitBtn1",
         "TBitBtn",
         "GroupBox1",
         8,
         120,
         150,
         25,
         {},
         {},
         clDefault,
         {{"Kind", "bkRetry"}},
         "BitBtn1Click",
         1},
        {"UpDown1",
         "TUpDown",
         "GroupBox1",
         140,
         16,
         17,
         25,
         {},
         {},
         clDefault,
         {{"Min", "66"}, {"Max", "90"}, {"Position", "66"}, {"Wrap", "false"}},
         "UpDown1Click",
         3},
        {"RadioGroup1",
         "TRadioGroup",
         "GroupBox1",
         170,
         120,
         150,
         97,
         "Arbeitsrichtung",
         {},
         clDefault,
         {{"Items", "Encrypt\nDecrypt"}, {"ItemIndex", "0"}},
         "RadioGroup1Click",
         0},
        {"StringGrid1",
         "TStringGrid",
         "GroupBox1",
         220,
         16,
         105,
         90,
         {},
         {},
         clDefault,
         {{"ColCount", "2"}, {"RowCount", "27"}, {"DefaultColWidth", "40"}},
         {},
         6},
    };
}

// The form is named Form1, captioned Fenster, at (30, 40) with a 400 by 300 client area. Its
// creation handler is FormCreate.
TFormLayout FormLayoutOf(const std::vector<TControlLayout>& rows) {
    return TFormLayout{
        "Form1",      "Fenster", 30,        40,
        400,          300,       clBtnFace, TFont{"MS Sans Serif", 11, false, false, clWindowText},
        "FormCreate", rows};
}

TEST(LayoutLoading, CreatesBindsAndPlacesEveryControl) {
    LayoutForm form;
    const std::vector<TControlLayout> rows = GoodRows();
    LoadLayout(form, FormLayoutOf(rows), form.Published());

    EXPECT_EQ(form.Name(), "Form1") << "the owner of the form's own properties";
    EXPECT_EQ(form.Caption(), "Fenster");
    EXPECT_EQ(form.ClientWidth(), 400);
    // Components are created in row order, so index i matches row i.
    ASSERT_EQ(form.Components().size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(form.Components()[i]->ClassName(), rows[i].kind) << rows[i].name;
    }
    // ClassName() is the C++ class, not the layout's form name.
    EXPECT_EQ(form.ClassName(), "LayoutForm");
    ASSERT_NE(form.StringGrid1, nullptr);
    EXPECT_EQ(form.StringGrid1->ColCount(), 2);
    EXPECT_EQ(form.Memo1->Text(), "Zeile 1\r\nZeile 2");
    EXPECT_EQ(form.Edit1->Text(), "B");
    EXPECT_FALSE(form.Edit1->Enabled());
    EXPECT_EQ(form.Edit1->Font(), kCourier);
    EXPECT_TRUE(form.StaticText1->ParentFont()) << "no font given: the parent's";
    EXPECT_EQ(form.StaticText1->Caption(), "L\xE4nge");
    // No caption was given, so bkRetry supplies its own.
    EXPECT_EQ(form.BitBtn1->Caption(), "&Wiederholen");
    EXPECT_EQ(form.UpDown1->Position(), 66);
    EXPECT_EQ(form.RadioGroup1->ItemIndex(), 0);
    EXPECT_EQ(form.StatusBar1->PanelCount(), 2);
    EXPECT_EQ(form.StatusBar1->Panels(0).Text(), "Aktueller Key");
    EXPECT_EQ(form.GroupBox1->Parent(), form.Panel1);
    EXPECT_EQ(form.Memo1->Handle()->geometry(), QRect(8, 48, 200, 60));

    // DoCreate runs the creation handler named in the layout, which makes FormCreate the first
    // entry in calls.
    form.DoCreate();
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Handle()));
    QTest::mouseClick(form.BitBtn1->Handle(), Qt::LeftButton);
    // The click at (8, 4) hits the up-down's upper half, which raises Position from 66 to 67 and
    // runs the bound handler.
    QTest::mouseClick(form.UpDown1->Handle(), Qt::LeftButton, {}, QPoint(8, 4));
    EXPECT_EQ(form.calls, (std::vector<std::string>{"FormCreate", "BitBtn1", "UpDown1"}));
    EXPECT_EQ(form.UpDown1->Position(), 67);
}

TEST(LayoutLoading, TabOrderRunsThroughEachContainerByTheRowsTabNumbers) {
    LayoutForm form;
    const std::vector<TControlLayout> rows = GoodRows();
    LoadLayout(form, FormLayoutOf(rows), form.Published());
    // Within GroupBox1: the radio group (0, its buttons inside it), BitBtn1 (1),
    // Memo1 (2), then the grid (6); the rest cannot take focus.
    std::vector<QWidget*> chain;
    QWidget* start = form.RadioGroup1->Handle();
    // Walks the whole focus chain once around from the radio group, keeping only enabled widgets
    // that take Tab. The 200 cap stops the walk if the chain never returns to the start. Edit1 is
    // disabled, so it drops out.
    for (QWidget* w = start->nextInFocusChain(); w != start && chain.size() < 200;
         w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) != 0 && w->isEnabled()) {
            chain.push_back(w);
        }
    }
    auto indexOf = [&](QWidget* w) {
        return std::find(chain.begin(), chain.end(), w) - chain.begin();
    };
    EXPECT_LT(indexOf(form.BitBtn1->Handle()), indexOf(form.Memo1->Handle()));
    EXPECT_LT(indexOf(form.Memo1->Handle()), indexOf(form.StringGrid1->Handle()));
}

// `spoil` makes one mistake in a copy of the good rows; `culprit` is the text that must appear in
// the error.
struct BrokenLayout {
    const char* what;
    std::function<void(std::vector<TControlLayout>&)> spoil;
    const char* culprit; // the error message must name it
};

// Lets gtest print a case by its description instead of its bytes.
void PrintTo(const BrokenLayout& layout, std::ostream* out) {
    *out << layout.what;
}

class LayoutErrors : public ::testing::TestWithParam<BrokenLayout> {};

TEST_P(LayoutErrors, AMistakeInTheLayoutFailsLoudlyNamingTheCulprit) {
    std::vector<TControlLayout> rows = GoodRows();
    GetParam().spoil(rows);
    LayoutForm form;
    try {
        LoadLayout(form, FormLayoutOf(rows), form.Published());
        // Reached only if loading did not throw; only std::logic_error counts as the expected
        // failure.
        FAIL() << "loaded although " << GetParam().what;
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().culprit), std::string::npos)
            << error.what();
    }
}

// Callers pass only names that are in the rows.
TControlLayout& Row(std::vector<TControlLayout>& rows, std::string_view name) {
    return *std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.name == name; });
}

INSTANTIATE_TEST_SUITE_P(
    Layout, LayoutErrors,
    ::testing::Values(
        BrokenLayout{"unknown kind", [](auto& r) { Row(r, "Edit1").kind = "TButton"; }, "TButton"},
        BrokenLayout{"unknown parent", [](auto& r) { Row(r, "Edit1").parent = "GroupBox9"; },
                     "GroupBox9"},
        BrokenLayout{"parent after child",
                     [](auto& r) { std::swap(Row(r, "Panel1"), Row(r, "GroupBox1")); }, "Panel1"},
        BrokenLayout{"parent is no container", [](auto& r) { Row(r, "Memo1").parent = "Edit1"; },
                     "Edit1"},
        BrokenLayout{"unknown property",
                     [](auto& r) {
                         Row(r, "Memo1").properties.push_back({"Colour", "red"});
                     },
                     "Colour"},
        BrokenLayout{"bad value",
                     [](auto& r) {
                         Row(r, "Edit1").properties = {{"Enabled", "maybe"}};
                     },
                     "maybe"},
        BrokenLayout{"caption on a panel", [](auto& r) { Row(r, "Panel1").caption = "Titel"; },
                     "Panel1"},
        BrokenLayout{"unknown handler", [](auto& r) { Row(r, "BitBtn1").onClick = "Missing"; },
                     "Missing"},
        BrokenLayout{"notify handler on the up-down",
                     [](auto& r) { Row(r, "UpDown1").onClick = "BitBtn1Click"; }, "BitBtn1Click"},
        BrokenLayout{"up-down handler on a button",
                     [](auto& r) { Row(r, "BitBtn1").onClick = "UpDown1Click"; }, "UpDown1Click"},
        BrokenLayout{"click on a kind without one",
                     [](auto& r) { Row(r, "Edit1").onClick = "BitBtn1Click"; }, "Edit1"},
        BrokenLayout{"panels on a panel",
                     [](auto& r) {
                         Row(r, "Panel1").panels = {{50, "x"}};
                     },
                     "Panel1"},
        BrokenLayout{"row without a field",
                     [](auto& r) {
                         r.push_back({"Edit9", "TEdit", "Panel1", 0, 0, 10, 10});
                     },
                     "Edit9"},
        BrokenLayout{"field of another type", [](auto& r) { Row(r, "Edit1").kind = "TMemo"; },
                     "Edit1"},
        BrokenLayout{"published field without a row", [](auto& r) { r.erase(r.begin() + 3); },
                     "StaticText1"},
        BrokenLayout{"name used twice", [](auto& r) { r.push_back(Row(r, "Edit1")); }, "Edit1"},
        BrokenLayout{"tab order as a property besides the row's own",
                     [](auto& r) {
                         // The row already carries a tab number, so a TabOrder property beside it
                         // is a second source and must fail.
                         Row(r, "Edit1").properties.push_back({"TabOrder", "3"});
                     },
                     "TabOrder"},
        BrokenLayout{"focus passed to no control",
                     [](auto& r) {
                         Row(r, "BitBtn1").properties.push_back({"PassFocusTo", "BitBtn9"});
                     },
                     "BitBtn9"}),
    [](const auto& info) {
        std::string name = info.param.what;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
        return name;
    });

TEST(LayoutLoading, AnUnknownCreationHandlerFails) {
    LayoutForm form;
    const std::vector<TControlLayout> rows = GoodRows();
    TFormLayout layout = FormLayoutOf(rows);
    // Nothing in the published table is called FormShow.
    layout.onCreate = "FormShow";
    EXPECT_THROW(LoadLayout(form, layout, form.Published()), std::logic_error);
}

} // namespace

namespace {

// The layout names the control that has the focus first; a name it does not
// know is a mistake in the layout.
TEST(LayoutLoading, TheActiveControlTakesTheFocusFirst) {
    {
        LayoutForm form;
        const std::vector<TControlLayout> rows = GoodRows();
        TFormLayout layout = FormLayoutOf(rows);
        // The named control must become ActiveControl and, once the window is active, hold the
        // keyboard focus.
        layout.activeControl = "Memo1";
        LoadLayout(form, layout, form.Published());
        EXPECT_EQ(form.ActiveControl(), form.Memo1);
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Handle()));
        QApplication::setActiveWindow(form.Handle());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.Handle()));
        EXPECT_EQ(QApplication::focusWidget(), form.Memo1->Handle());
    }
    LayoutForm form;
    const std::vector<TControlLayout> rows = GoodRows();
    TFormLayout layout = FormLayoutOf(rows);
    // No row is called Memo9.
    layout.activeControl = "Memo9";
    try {
        LoadLayout(form, layout, form.Published());
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("Memo9"), std::string::npos) << error.what();
    }
}

} // namespace

namespace {

// Handlers published by their members, as fields are: each form's events
// call that form's own methods, and the published table is what rebinding
// offers and binds.
class MemberForm : public LayoutForm {
public:
    void MemberClick(TObject* Sender) {
        // The Sender tells the two click sources apart; the rebinding below relies on this.
        calls.push_back(Sender == BitBtn1 ? "click on BitBtn1" : "click on another");
    }
    void MemberArrow(TObject*, TUDBtnType Button) {
        // btNext is the upper arrow.
        calls.push_back(Button == btNext ? "arrow up" : "arrow down");
    }
    TPublished Published() {
        // Starts from the base table and adds member-function handlers, which are bound to
        // whichever form loads the layout.
        TPublished published = LayoutForm::Published();
        published.Method("MemberClick", &MemberForm::MemberClick)
            .Method("MemberArrow", &MemberForm::MemberArrow);
        return published;
    }
};

std::vector<TControlLayout> MemberRows() {
    std::vector<TControlLayout> rows = GoodRows();
    Row(rows, "BitBtn1").onClick = "MemberClick";
    Row(rows, "UpDown1").onClick = "MemberArrow";
    return rows;
}

TEST(LayoutLoading, HandlersPublishedByTheirMembersRunOnTheFormThatLoadedThem) {
    const std::vector<TControlLayout> rows = MemberRows();
    MemberForm first;
    MemberForm second;
    // Both forms load the same rows; only the second is clicked, so an empty `first.calls` shows
    // that each binding reaches its own form.
    LoadLayout(first, FormLayoutOf(rows), first.Published());
    LoadLayout(second, FormLayoutOf(rows), second.Published());
    second.DoCreate();
    second.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(second.Handle()));
    QTest::mouseClick(second.BitBtn1->Handle(), Qt::LeftButton);
    QTest::mouseClick(second.UpDown1->Handle(), Qt::LeftButton, {}, QPoint(8, 4));
    EXPECT_EQ(second.calls,
              (std::vector<std::string>{"FormCreate", "click on BitBtn1", "arrow up"}));
    EXPECT_TRUE(first.calls.empty());

    // Rebinding offers the member by its published name and binds it to this form.
    const std::vector<std::string> fitting = vcl::FittingHandlers(*second.RadioGroup1, "OnClick");
    EXPECT_NE(std::find(fitting.begin(), fitting.end(), "MemberClick"), fitting.end());
    const std::vector<std::string> arrows = vcl::FittingHandlers(*second.UpDown1, "OnClick");
    EXPECT_EQ(arrows, (std::vector<std::string>{"UpDown1Click", "MemberArrow"}));
    ASSERT_TRUE(vcl::Rebind(*second.RadioGroup1, "OnClick", "MemberClick"));
    second.calls.clear();
    // Clicking the second radio button fires the group's click with the group as Sender, so
    // MemberClick logs "click on another".
    QTest::mouseClick(second.RadioGroup1->Handle()->findChildren<QRadioButton*>().at(1),
                      Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(second.calls, std::vector<std::string>{"click on another"});
    EXPECT_TRUE(first.calls.empty());
}

class OtherForm : public TForm {
public:
    void OtherClick(TObject*) {}
};

TEST(LayoutLoading, AHandlerOfAnotherFormsClassFailsNamingIt) {
    LayoutForm form;
    TPublished published = form.Published();
    // No row names OtherClick, so this failure comes from the table itself: a method of a class
    // that is not the loading form.
    published.Method("OtherClick", &OtherForm::OtherClick);
    try {
        LoadLayout(form, FormLayoutOf(GoodRows()), published);
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("OtherClick"), std::string::npos) << error.what();
    }
}

// A grid's header row and column widths are layout, as the designer sets them.
TEST(LayoutLoading, AGridTakesItsHeaderRowAndColumnWidthsFromTheLayout) {
    std::vector<TControlLayout> rows = GoodRows();
    auto& grid = Row(rows, "StringGrid1").properties;
    // One width sets only column 0; Rows[0] fills the header row cell by cell from "\n"-separated
    // values.
    grid.push_back({"ColWidths", "30"});
    grid.push_back({"Rows[0]", "Klar\nGeheim"});
    LayoutForm form;
    LoadLayout(form, FormLayoutOf(rows), form.Published());
    EXPECT_EQ(form.StringGrid1->Cells(0, 0), "Klar");
    EXPECT_EQ(form.StringGrid1->Cells(1, 0), "Geheim");
    EXPECT_EQ(form.StringGrid1->ColWidths(0), 30);
    EXPECT_EQ(form.StringGrid1->ColWidths(1), 40) << "the rest keep the default";
    const auto* table = static_cast<QTableWidget*>(form.StringGrid1->Handle());
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), QStringLiteral("Geheim"));
    // Values from the layout are not recorded as changes made by a handler.
    EXPECT_FALSE(vcl::record::LastSetBy(form.StringGrid1, "Cells[0, 0]").has_value())
        << "the layout's values are no handler's changes";

    const struct {
        std::string_view property;
        std::string_view value;
    } broken[] = {
        {"Rows[0]", "Klar\nGeheim\nDritte"},
        {"ColWidths", "30\n30\n30"},
        {"ColWidths", "breit"},
    };
    for (const auto& b : broken) {
        SCOPED_TRACE(std::string(b.property) + " = " + std::string(b.value));
        std::vector<TControlLayout> spoilt = GoodRows();
        Row(spoilt, "StringGrid1").properties.push_back({b.property, b.value});
        LayoutForm other;
        try {
            LoadLayout(other, FormLayoutOf(spoilt), other.Published());
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find("StringGrid1"), std::string::npos) << what;
            EXPECT_NE(what.find(std::string(b.property)), std::string::npos) << what;
        }
    }
}

} // namespace
