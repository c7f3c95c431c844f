#include "quendrel.h"

#include "quendrel_layout.h"
#include "quendrel_limits.h"
#include "quendrel_texts.h"

#include <charconv>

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

// With dots between groups of three digits, as German readers expect.
std::string GroupedDecimal(std::size_t value) {
    std::string digits = std::to_string(value);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), 1, '.');
    }
    return digits;
}

void RefuseTooLongText() {
    Application->NormalizeTopMosts();
    Application->MessageBox(texts::TooLongWarning + GroupedDecimal(LongestWorkingText) + ".",
                            texts::WarningTitle, MB_OK);
    Application->RestoreTopMosts();
}

} // namespace

TForm1::TForm1() {
    LoadLayout(*this, Form1Layout(), Form1Published(*this));
}

// The offset lives in Edit2 as the user sees it and is read back from there.
std::uint8_t TForm1::ReadOffset() const {
    const std::string text = Edit2->Text();
    unsigned value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return static_cast<std::uint8_t>(value);
}

workbench::Direction TForm1::CurrentDirection() const {
    return RadioGroup1->ItemIndex() == 1 ? workbench::Direction::Decrypt
                                         : workbench::Direction::Encrypt;
}

void TForm1::ShowShiftTable(std::uint8_t offset, workbench::Direction direction) {
    const workbench::ShiftTable table = workbench::FillShiftTable(offset, direction);
    StringGrid1->SetCells(0, 0, table.headers[0]);
    StringGrid1->SetCells(1, 0, table.headers[1]);
    for (int row = 1; row <= workbench::ShiftTableRows; ++row) {
        StringGrid1->SetCells(1, row, std::string(1, table.column1[row - 1]));
    }
}

void TForm1::ShowKeyPosition() {
    StatusBar1->Panels(1).SetText(Decimal(UpDown1->Position()));
}

void TForm1::ClearWork() {
    Memo1->Clear();
    Memo2->Clear();
    Memo3->Clear();
    Edit3->SetText(texts::Unknown);
    Edit4->SetText(texts::Unknown);
}

void TForm1::UpDown1Click(TObject*, TUDBtnType) {
    const int position = UpDown1->Position();
    Edit1->SetText(std::string(1, static_cast<char>(position)));
    Edit2->SetText(Decimal(position - 'A'));
    ShowKeyPosition();
    ShowShiftTable(ReadOffset(), CurrentDirection());
}

void TForm1::RadioGroup1Click(TObject*) {
    const std::uint8_t offset = ReadOffset();
    ClearWork();
    const workbench::Direction direction = CurrentDirection();
    ShowShiftTable(offset, direction);
    ShowKeyPosition();
    if (direction == workbench::Direction::Encrypt) {
        BitBtn2->SetCaption(texts::Encrypt);
        StatusBar1->Panels(3).SetText(texts::Encrypt);
    } else {
        BitBtn2->SetCaption(texts::Decrypt);
        BitBtn3->SetVisible(true);
        StatusBar1->Panels(3).SetText(texts::Decrypt);
        StatusBar1->Panels(7).SetText(texts::Unknown);
        BitBtn3->SetEnabled(true);
    }
    BitBtn2->SetEnabled(false);
}

void TForm1::BitBtn3Click(TObject*) {
    // Read and cleaned before anything changes, so that a text too long for
    // the 32-bit lengths can be refused with everything left as it was.
    std::string input = Memo1->Text();
    workbench::CleanResult result;
    if (input.size() <= LongestWorkingText) {
        result = workbench::CleanInput(input);
    }
    if (input.size() > LongestWorkingText || result.text.size() > LongestWorkingText) {
        RefuseTooLongText();
        return;
    }

    BitBtn2->SetEnabled(true);
    BitBtn3->SetEnabled(false);
    BitBtn4->SetEnabled(true);

    // The cleaning starts from a copy of the input: until the passes have
    // run, the clean text is the input, and Edit3 shows its length.
    InputText = std::move(input);
    InputLength = static_cast<std::int32_t>(InputText.size());
    CleanText = InputText;
    CleanLength = InputLength;
    StatusBar1->Panels(5).SetText(Decimal(InputLength));
    Edit3->SetText(Decimal(CleanLength));

    // Every pass would show its result in Memo2, Edit4 and panel 7, and
    // nothing is painted before the handler returns, so the last pass's
    // result is shown once. An empty input runs no pass and shows nothing.
    CleanText = std::move(result.text);
    CleanLength = result.cleanLength;
    if (!InputText.empty()) {
        Memo2->SetText(CleanText);
        Edit4->SetText(Decimal(CleanLength));
        StatusBar1->Panels(7).SetText(Decimal(CleanLength));
    }

    if (CleanText.empty()) {
        Application->NormalizeTopMosts();
        Application->MessageBox(texts::EmptyInputWarning, texts::WarningTitle, MB_OK);
        Application->RestoreTopMosts();
        BitBtn3->SetEnabled(true);
    }
}

void TForm1::BitBtn2Click(TObject*) {
    const std::uint8_t offset = ReadOffset();
    BitBtn2->SetEnabled(false);
    BitBtn7->SetEnabled(true);
    BitBtn6->SetEnabled(true);
    OutputText = workbench::ShiftText(CleanText, CleanLength, offset, CurrentDirection());
    Memo3->SetText(OutputText);
}

void TForm1::ToggleGroups(TBitBtn* button, TMemo* memo, const std::string& text) {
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
    ToggleGroups(BitBtn4, Memo2, CleanText);
}

void TForm1::BitBtn7Click(TObject*) {
    ToggleGroups(BitBtn7, Memo3, OutputText);
}

void TForm1::BitBtn6Click(TObject*) {
    BitBtn4->SetCaption(texts::ToggleToGroups);
    BitBtn7->SetCaption(texts::ToggleToGroups);
    ClearWork();
    const bool encrypt = CurrentDirection() == workbench::Direction::Encrypt;
    BitBtn2->SetEnabled(!encrypt);
    BitBtn3->SetEnabled(encrypt);
}

void TForm1::FormCreate(TObject*) {
    const workbench::ShiftTable table = workbench::FillShiftTable(1, workbench::Direction::Encrypt);
    for (int row = 1; row <= workbench::ShiftTableRows; ++row) {
        StringGrid1->SetCells(0, row, std::string(1, table.column0[row - 1]));
    }
    ShowShiftTable(1, workbench::Direction::Encrypt);
}
