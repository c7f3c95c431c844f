#include "quendrel.h"

#include "form_warnings.h"
#include "quendrel_layout.h"
#include "quendrel_texts.h"

#include "vcl/EventRecord.h"
#include <charconv>
#include <utility>

TForm1* Form1 = nullptr;

std::string InputText;
std::string OutputText;
std::string CleanText;
std::int32_t InputLength = 0;
std::int32_t CleanLength = 0;

namespace {

std::string Decimal(long value) {
    return std::to_string(value);
}

} // namespace

TForm1::TForm1() {
    LoadLayout(*this, Form1Layout(), Form1Published());
}

// The offset lives in Edit2 as the user sees it and is read back from there.
// A shift goes round the alphabet, so a number beyond it counts from A again
// (the event monitor lets a learner type any text there).
std::uint8_t TForm1::ReadOffset() const {
    const std::string text = Edit2->Text();
    unsigned value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return static_cast<std::uint8_t>(value % workbench::AlphabetLetters);
}

workbench::Direction TForm1::CurrentDirection() const {
    return RadioGroup1->ItemIndex() == 1 ? workbench::Direction::Decrypt
                                         : workbench::Direction::Encrypt;
}

void TForm1::ShowShiftTable(std::uint8_t offset, workbench::Direction direction, Caller from) {
    const vcl::record::HelperScope helper(from);
    const workbench::ShiftTable table = workbench::FillShiftTable(offset, direction);
    StringGrid1->SetCells(0, 0, table.headers[0]);
    StringGrid1->SetCells(1, 0, table.headers[1]);
    for (int row = 1; row <= workbench::ShiftTableRows; ++row) {
        StringGrid1->SetCells(1, row, std::string(1, table.column1[row - 1]));
    }
}

void TForm1::ShowKeyPosition(Caller from) {
    const vcl::record::HelperScope helper(from);
    StatusBar1->Panels(1).SetText(Decimal(UpDown1->Position()));
}

void TForm1::ClearWork(Caller from) {
    const vcl::record::HelperScope helper(from);
    Memo1->Clear();
    Memo2->Clear();
    Memo3->Clear();
    Edit3->SetText(texts::Unknown);
    Edit4->SetText(texts::Unknown);
}

void TForm1::UpDown1Click(TObject*, TUDBtnType) {
    // An arrow beside "Versatzwert" clicked: the key moves one letter.
    // The position already holds the new key; the letter, the offset, the
    // status bar and the table follow it.
    const int position = UpDown1->Position();
    Edit1->SetText(std::string(1, static_cast<char>(position)));
    Edit2->SetText(Decimal(position - 'A'));
    ShowKeyPosition();
    ShowShiftTable(ReadOffset(), CurrentDirection());
}

void TForm1::RadioGroup1Click(TObject*) {
    // "Encrypt" or "Decrypt" chosen under "Arbeitsrichtung".
    // The memos and lengths are cleared for the new direction, but the stored
    // texts stay: a later "Decrypt" still shifts the last cleaned text.
    const std::uint8_t offset = ReadOffset();
    ClearWork();
    const workbench::Direction direction = CurrentDirection();
    ShowShiftTable(offset, direction);
    ShowKeyPosition();
    if (direction == workbench::Direction::Encrypt) {
        BitBtn2->SetCaption(texts::Encrypt);
        StatusBar1->Panels(3).SetText(texts::Encrypt);
    } else {
        // To decrypt, a cipher text is typed into the input and cleaned
        // first, so "Bereinigen" is offered again.
        BitBtn2->SetCaption(texts::Decrypt);
        BitBtn3->SetVisible(true);
        StatusBar1->Panels(3).SetText(texts::Decrypt);
        StatusBar1->Panels(7).SetText(texts::Unknown);
        BitBtn3->SetEnabled(true);
    }
    // The action waits for the next cleaning (or, in Decrypt, for a reset).
    BitBtn2->SetEnabled(false);
}

void TForm1::BitBtn3Click(TObject*) {
    // "Bereinigen" pressed.
    std::string input = Memo1->Text();
    if (!CleanTextWillFit(input)) {
        RefuseTooLongText();
        return;
    }

    // From here on the cleaned text can be shifted and grouped, and the same
    // input is not cleaned twice.
    BitBtn2->SetEnabled(true);
    BitBtn3->SetEnabled(false);
    BitBtn4->SetEnabled(true);

    // The input is kept for its length, which is shown before the passes.
    InputText = std::move(input);
    InputLength = static_cast<std::int32_t>(InputText.size());
    StatusBar1->Panels(5).SetText(Decimal(InputLength));
    Edit3->SetText(Decimal(InputLength));

    // The passes upper-case, keep or remove, and spell out one character at
    // a time, and after each one Memo2, Edit4 and panel 7 show the clean text
    // and how far the passes came. The window is painted only after the
    // handler, so it shows the last pass. An empty input runs no pass, so
    // they keep what they showed.
    workbench::CleanResult result = workbench::CleanInput(
        InputText, [this](const workbench::CleanProgress& pass) { ShowPass(pass); });
    CleanText = std::move(result.text);
    CleanLength = result.cleanLength;

    // Nothing left to shift: the user is told, and may clean again.
    if (CleanText.empty()) {
        ShowWarning(texts::EmptyInputWarning);
        BitBtn3->SetEnabled(true);
    }
}

// One pass of the cleaning shown. The working text belongs to the cleaning
// until it ends, so Memo2 is handed CleanText, the finished text, when the
// handler returns; each pass costs the same however long the text is.
void TForm1::ShowPass(const workbench::CleanProgress& pass, Caller from) {
    const vcl::record::Pass shown(from, pass.last);
    CleanLength = pass.cleanLength;
    const std::string shownLength = Decimal(CleanLength);
    Memo2->Clear();
    Memo2->SetTextOnReturn(CleanText, pass.head, pass.tail);
    Edit4->SetText(shownLength);
    StatusBar1->Panels(7).SetText(shownLength);
}

void TForm1::BitBtn2Click(TObject*) {
    // "Encrypt" or "Decrypt" pressed.
    // Every letter of the clean text moves by the offset shown in Edit2;
    // afterwards the result can be grouped or the work started again.
    const std::uint8_t offset = ReadOffset();
    BitBtn2->SetEnabled(false);
    BitBtn7->SetEnabled(true);
    BitBtn6->SetEnabled(true);
    OutputText = workbench::ShiftText(CleanText, CleanLength, offset, CurrentDirection());
    Memo3->SetText(OutputText);
}

// The caption tells what the next press shows: groups of five or the block.
// Either way the memo shows the stored text, never what was typed into it.
void TForm1::ToggleGroups(TBitBtn* button, TMemo* memo, const std::string& text, Caller from) {
    const vcl::record::HelperScope helper(from);
    if (button->Caption() == texts::ToggleToGroups) {
        button->SetCaption(texts::ToggleToBlock);
        memo->Clear();
        memo->SetText(workbench::GroupInFives(text));
    } else {
        button->SetCaption(texts::ToggleToGroups);
        memo->SetText(text);
    }
}

void TForm1::BitBtn4Click(TObject*) {
    // "Fünfer-Gruppen schalten" or "Blocktext" pressed under "Zwischenparameter".
    ToggleGroups(BitBtn4, Memo2, CleanText);
}

void TForm1::BitBtn7Click(TObject*) {
    // "Fünfer-Gruppen schalten" or "Blocktext" pressed under "Ausgabe-Parameter".
    ToggleGroups(BitBtn7, Memo3, OutputText);
}

void TForm1::BitBtn6Click(TObject*) {
    // "Wiederholen" pressed.
    // The window is emptied, but the stored texts stay: "Decrypt" and the
    // grouping buttons still work on the hidden clean and output texts.
    BitBtn4->SetCaption(texts::ToggleToGroups);
    BitBtn7->SetCaption(texts::ToggleToGroups);
    ClearWork();
    const bool encrypt = CurrentDirection() == workbench::Direction::Encrypt;
    BitBtn2->SetEnabled(!encrypt);
    BitBtn3->SetEnabled(encrypt);
}

void TForm1::FormCreate(TObject*) {
    // The window is being created, before it is first shown: the table gets
    // its letters and the cipher letters of the start key B.
    const workbench::ShiftTable table = workbench::FillShiftTable(1, workbench::Direction::Encrypt);
    for (int row = 1; row <= workbench::ShiftTableRows; ++row) {
        StringGrid1->SetCells(0, row, std::string(1, table.column0[row - 1]));
    }
    ShowShiftTable(1, workbench::Direction::Encrypt);
}
