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
    TPublished published;
    published.Field("Panel1", &TForm1::Panel1)
        .Field("StatusBar1", &TForm1::StatusBar1)
        .Field("GroupBox1", &TForm1::GroupBox1)
        .Field("GroupBox2", &TForm1::GroupBox2)
        .Field("GroupBox3", &TForm1::GroupBox3)
        .Field("BitBtn1", &TForm1::BitBtn1)
        .Field("StaticText1", &TForm1::StaticText1)
        .Field("UpDown1", &TForm1::UpDown1)
        .Field("Edit1", &TForm1::Edit1)
        .Field("StaticText2", &TForm1::StaticText2)
        .Field("StaticText3", &TForm1::StaticText3)
        .Field("StaticText4", &TForm1::StaticText4)
        .Field("StaticText5", &TForm1::StaticText5)
        .Field("StaticText6", &TForm1::StaticText6)
        .Field("Memo1", &TForm1::Memo1)
        .Field("Edit2", &TForm1::Edit2)
        .Field("RadioGroup1", &TForm1::RadioGroup1)
        .Field("BitBtn2", &TForm1::BitBtn2)
        .Field("Memo2", &TForm1::Memo2)
        .Field("BitBtn3", &TForm1::BitBtn3)
        .Field("Edit3", &TForm1::Edit3)
        .Field("StaticText7", &TForm1::StaticText7)
        .Field("BitBtn4", &TForm1::BitBtn4)
        .Field("Edit4", &TForm1::Edit4)
        .Field("StaticText8", &TForm1::StaticText8)
        .Field("Memo3", &TForm1::Memo3)
        .Field("BitBtn6", &TForm1::BitBtn6)
        .Field("StringGrid1", &TForm1::StringGrid1)
        .Field("BitBtn7", &TForm1::BitBtn7)
        .Method("UpDown1Click",
                TUDClickEvent([this](TObject* s, TUDBtnType b) { UpDown1Click(s, b); }))
        .Method("RadioGroup1Click", TNotifyEvent([this](TObject* s) { RadioGroup1Click(s); }))
        .Method("BitBtn3Click", TNotifyEvent([this](TObject* s) { BitBtn3Click(s); }))
        .Method("BitBtn4Click", TNotifyEvent([this](TObject* s) { BitBtn4Click(s); }))
        .Method("BitBtn2Click", TNotifyEvent([this](TObject* s) { BitBtn2Click(s); }))
        .Method("FormCreate", TNotifyEvent([this](TObject* s) { FormCreate(s); }))
        .Method("BitBtn6Click", TNotifyEvent([this](TObject* s) { BitBtn6Click(s); }))
        .Method("BitBtn7Click", TNotifyEvent([this](TObject* s) { BitBtn7Click(s); }));
    LoadLayout(*this, Form1Layout(), published);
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
    // Every pass would rewrite the same three displays, and nothing is painted
    // until the handler returns; so the passes only note that they ran and
    // the last pass's length, and the displays are written once, with what
    // the last pass would have left there.
    bool anyPass = false;
    std::int32_t lastLength = 0;
    workbench::CleanResult result;
    if (input.size() <= LongestWorkingText) {
        result = workbench::CleanInput(input, [&](const workbench::CleanProgress& progress) {
            anyPass = true;
            lastLength = progress.cleanLength;
        });
    }
    if (input.size() > LongestWorkingText || result.text.size() > LongestWorkingText) {
        RefuseTooLongText();
        return;
    }

    BitBtn2->SetEnabled(true);
    BitBtn3->SetEnabled(false);
    BitBtn4->SetEnabled(true);

    InputText = std::move(input);
    InputLength = static_cast<std::int32_t>(InputText.size());
    CleanText = InputText;
    CleanLength = InputLength;
    StatusBar1->Panels(5).SetText(Decimal(InputLength));
    Edit3->SetText(Decimal(CleanLength));

    CleanText = std::move(result.text);
    CleanLength = result.cleanLength;
    if (anyPass) {
        Memo2->SetText(CleanText);
        Edit4->SetText(Decimal(lastLength));
        StatusBar1->Panels(7).SetText(Decimal(lastLength));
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
