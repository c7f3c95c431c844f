/*
 * Supplies the road a walk through the window follows and the helpers the walk reads the event
 * record and the form unit's source by. TheRoad pairs each step's action with the runs it must
 * leave. It builds the longer change lists from TableRows and PassRows, and for the cleaning step
 * counts the passes LiteralClean reports for the same text. LastRunNumber and RunsAfter let a walk
 * note the newest run before acting and collect what follows it. FormUnitSource reads the unit's
 * file once, through FormUnit's static instance, and answers by line number.
 */
#include "road.h"

#include "literal_clean.h"
#include "window_driver.h"

#include <fstream>
#include <string_view>

namespace wintest {

// An empty record gives 0, so RunsAfter on that number then yields every run with a number above
// 0.
std::uint64_t LastRunNumber() {
    const auto& runs = vcl::record::Runs();
    return runs.empty() ? 0 : runs.back().number;
}

// Selects by run number, not by position, and keeps the record's own order; the result points into
// the record rather than copying runs.
std::vector<const vcl::record::Run*> RunsAfter(std::uint64_t number) {
    std::vector<const vcl::record::Run*> runs;
    for (const vcl::record::Run& run : vcl::record::Runs()) {
        if (run.number > number) {
            runs.push_back(&run);
        }
    }
    return runs;
}

bool InFormUnit(const vcl::source_location& where) {
    const std::string_view file = where.file_name();
    const std::size_t slash = file.find_last_of("/\\");
    return where.line() > 0 &&
           file.substr(slash == std::string_view::npos ? 0 : slash + 1) == "quendrel.cpp";
}

// Reads the file at the path the build supplies as QUENDREL_FORM_UNIT; if it cannot be opened,
// lines_ stays empty and Loaded reports false.
FormUnitSource::FormUnitSource() {
    std::ifstream file(QUENDREL_FORM_UNIT);
    for (std::string line; std::getline(file, line);) {
        lines_.push_back(line);
    }
}

std::string FormUnitSource::Line(std::uint_least32_t n) const {
    if (n == 0 || n > lines_.size()) {
        return {};
    }
    const std::string& line = lines_[n - 1];
    const auto start = line.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : line.substr(start);
}

// Takes the first line starting with "void TForm1::" plus the handler name and "(" that has a
// later line consisting of "}" alone. Both ends count from 1, e.g. an opening at index 9 and a
// brace at index 20 give {10, 21}.
std::pair<std::uint_least32_t, std::uint_least32_t>
FormUnitSource::Body(const std::string& handler) const {
    const std::string opening = "void TForm1::" + handler + "(";
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].rfind(opening, 0) == 0) {
            for (std::size_t j = i + 1; j < lines_.size(); ++j) {
                if (lines_[j] == "}") {
                    return {static_cast<std::uint_least32_t>(i + 1),
                            static_cast<std::uint_least32_t>(j + 1)};
                }
            }
        }
    }
    return {0, 0};
}

// The static reads the file on the first call only; every caller shares that one copy.
const FormUnitSource& FormUnit() {
    static const FormUnitSource source;
    return source;
}

// Googletest picks this up to print a Change in failure messages as "property @ line <- caller",
// dropping the arrow part when there is no caller.
void PrintTo(const Change& change, std::ostream* out) {
    *out << change.property << " @ " << change.line;
    if (!change.caller.empty()) {
        *out << " <- " << change.caller;
    }
}

namespace {

// head is taken by value so a braced list can be passed straight in and come back extended.
std::vector<Change> Joined(std::vector<Change> head, const std::vector<Change>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The table's rows for a key shown in the grid: the two headers and the
// cells of column 1 that differ between two keys, from ShowShiftTable.
std::vector<Change> TableRows(const std::string& caller, int fromOffset, int toOffset,
                              bool headersChange) {
    // Column 1 of row r shows the letter at (r - 1 + offset) % 26, so a row is listed only where
    // that index differs between the two offsets. From 1 to 2 every one of the 26 rows changes;
    // equal offsets list no cells at all.
    std::vector<Change> rows;
    if (headersChange) {
        rows.push_back(
            {"StringGrid1.Cells[0, 0]", "StringGrid1->SetCells(0, 0, table.headers[0]);", caller});
        rows.push_back(
            {"StringGrid1.Cells[1, 0]", "StringGrid1->SetCells(1, 0, table.headers[1]);", caller});
    }
    for (int row = 1; row <= 26; ++row) {
        if ((row - 1 + fromOffset) % 26 != (row - 1 + toOffset) % 26) {
            rows.push_back(
                {"StringGrid1.Cells[1, " + std::to_string(row) + "]",
                 "StringGrid1->SetCells(1, row, std::string(1, table.column1[row - 1]));", caller});
        }
    }
    return rows;
}

// The trimmed line that calls the cleaning with the pass callback; every row of a pass names it as
// the caller.
const std::string PassCall =
    "InputText, [this](const workbench::CleanProgress& pass) { ShowPass(pass); });";

// The rows one pass of the cleaning adds: Memo2 cleared (unless empty) and
// set, and the count in Edit4 and panel 7 where it changed.
std::vector<Change> PassRows(bool memoHeldText, bool countChanged) {
    // The first pass finds Memo2 empty, so it adds no Clear row; the count rows come only when a
    // pass's length differs from the one already shown.
    std::vector<Change> rows;
    if (memoHeldText) {
        rows.push_back({"Memo2.Text", "Memo2->Clear();", PassCall});
    }
    rows.push_back(
        {"Memo2.Text", "Memo2->SetTextOnReturn(CleanText, pass.head, pass.tail);", PassCall});
    if (countChanged) {
        rows.push_back({"Edit4.Text", "Edit4->SetText(shownLength);", PassCall});
        rows.push_back(
            {"StatusBar1.Panels[7].Text", "StatusBar1->Panels(7).SetText(shownLength);", PassCall});
    }
    return rows;
}

} // namespace

std::vector<RoadStep> TheRoad() {
    // "Hallo Welt": ten passes; the count moves on with every pass but the
    // one that removes the blank.
    std::vector<Change> clean = {
        {"BitBtn2.Enabled", "BitBtn2->SetEnabled(true);", ""},
        {"BitBtn3.Enabled", "BitBtn3->SetEnabled(false);", ""},
        {"BitBtn4.Enabled", "BitBtn4->SetEnabled(true);", ""},
        {"StatusBar1.Panels[5].Text", "StatusBar1->Panels(5).SetText(Decimal(InputLength));", ""},
        {"Edit3.Text", "Edit3->SetText(Decimal(InputLength));", ""},
    };
    const oracle::LiteralRun literal = oracle::LiteralClean("Hallo Welt");
    // Starts at -1, so the first pass adds the count rows for any length of 0 or more.
    std::int32_t shownCount = -1;
    for (std::size_t pass = 0; pass < literal.passes.size(); ++pass) {
        const std::int32_t count = literal.passes[pass].cleanLength;
        // Each pass appends to the list in order, since the record must show the changes in the
        // order they were made.
        clean = Joined(clean, PassRows(pass > 0, count != shownCount));
        shownCount = count;
    }
    // These two strings name the helper calls in the handlers; changes made inside those helpers
    // list them as their caller.
    const std::string toggleCall = "ToggleGroups(BitBtn4, Memo2, CleanText);";
    const std::string clearCall = "ClearWork();";
    // The key step moves the table from offset 1 to 2, and choosing Decrypt shows offset 26 - 2 =
    // 24 with new headers, so both list all 26 cells. The last two steps expect a run with no
    // handler and a reason instead of changes.
    return {
        {"type a text", [] { TypeReplacingAll(Form1->Memo1, QStringLiteral("Hallo Welt")); }, {}},
        {"clean",
         [] { Click(Form1->BitBtn3); },
         {{"Klick auf BitBtn3 \u201EBereinigen\u201C \u2192 TForm1.BitBtn3Click", "BitBtn3Click",
           "", clean}}},
        {"encrypt",
         [] { Click(Form1->BitBtn2); },
         {{"Klick auf BitBtn2 \u201EEncrypt\u201C \u2192 TForm1.BitBtn2Click",
           "BitBtn2Click",
           "",
           {{"BitBtn2.Enabled", "BitBtn2->SetEnabled(false);", ""},
            {"BitBtn6.Enabled", "BitBtn6->SetEnabled(true);", ""},
            {"Memo3.Text", "Memo3->SetText(OutputText);", ""}}}}},
        {"clean text in groups",
         [] { Click(Form1->BitBtn4); },
         {{"Klick auf BitBtn4 \u201EF\u00FCnfer-Gruppen schalten\u201C \u2192 TForm1.BitBtn4Click",
           "BitBtn4Click",
           "",
           {{"BitBtn4.Caption", "button->SetCaption(texts::ToggleToBlock);", toggleCall},
            {"Memo2.Text", "memo->Clear();", toggleCall},
            {"Memo2.Text", "memo->SetText(workbench::GroupInFives(text));", toggleCall}}}}},
        {"reset",
         [] { Click(Form1->BitBtn6); },
         {{"Klick auf BitBtn6 \u201EWiederholen\u201C \u2192 TForm1.BitBtn6Click",
           "BitBtn6Click",
           "",
           {{"BitBtn4.Caption", "BitBtn4->SetCaption(texts::ToggleToGroups);", ""},
            {"Memo1.Text", "Memo1->Clear();", clearCall},
            {"Memo2.Text", "Memo2->Clear();", clearCall},
            {"Memo3.Text", "Memo3->Clear();", clearCall},
            {"Edit3.Text", "Edit3->SetText(texts::Unknown);", clearCall},
            {"Edit4.Text", "Edit4->SetText(texts::Unknown);", clearCall},
            {"BitBtn3.Enabled", "BitBtn3->SetEnabled(encrypt);", ""}}}}},
        {"key one up",
         [] { ClickArrow(btNext); },
         {{"UpDown1: Pfeil nach oben \u2192 TForm1.UpDown1Click", "UpDown1Click", "",
           Joined(
               {{"Edit1.Text", "Edit1->SetText(std::string(1, static_cast<char>(position)));", ""},
                {"Edit2.Text", "Edit2->SetText(Decimal(position - 'A'));", ""},
                {"StatusBar1.Panels[1].Text",
                 "StatusBar1->Panels(1).SetText(Decimal(UpDown1->Position()));",
                 "ShowKeyPosition();"}},
               TableRows("ShowShiftTable(ReadOffset(), CurrentDirection());", 1, 2, false))}}},
        {"direction Decrypt",
         [] { ClickRadioItem(1); },
         {{"RadioGroup1: \u201EDecrypt\u201C gew\u00E4hlt \u2192 TForm1.RadioGroup1Click",
           "RadioGroup1Click", "",
           // The reset emptied the work already: ClearWork changes nothing.
           Joined(
               TableRows("ShowShiftTable(offset, direction);", 2, 26 - 2, true),
               {{"BitBtn2.Caption", "BitBtn2->SetCaption(texts::Decrypt);", ""},
                {"StatusBar1.Panels[3].Text", "StatusBar1->Panels(3).SetText(texts::Decrypt);", ""},
                {"StatusBar1.Panels[7].Text", "StatusBar1->Panels(7).SetText(texts::Unknown);",
                 ""}})}}},
        {"the same direction again",
         [] { ClickRadioItem(1); },
         {{"RadioGroup1: \u201EDecrypt\u201C gew\u00E4hlt",
           "",
           "\u201EDecrypt\u201C ist schon gew\u00E4hlt \u2013 kein Handler aufgerufen",
           {}}}},
        {"a disabled button",
         [] { Click(Form1->BitBtn2); },
         {{"Klick auf BitBtn2 \u201EDecrypt\u201C",
           "",
           "BitBtn2 ist deaktiviert \u2013 kein Handler aufgerufen",
           {}}}},
    };
}

} // namespace wintest
