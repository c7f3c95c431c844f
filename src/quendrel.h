// The form unit: the one window of the program, its event handlers, and the
// texts and lengths that one click hands on to the next.
#pragma once

#include "vcl/SourceLocation.h"
#include "vcl/vcl.h"
#include "workbench/workbench.h"

#include <cstdint>
#include <string>

class TForm1 : public TForm {
public:
    TForm1();

    TPanel* Panel1 = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TGroupBox* GroupBox2 = nullptr;
    TGroupBox* GroupBox3 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    TStaticText* StaticText1 = nullptr;
    TUpDown* UpDown1 = nullptr;
    TEdit* Edit1 = nullptr;
    TStaticText* StaticText2 = nullptr;
    TStaticText* StaticText3 = nullptr;
    TStaticText* StaticText4 = nullptr;
    TStaticText* StaticText5 = nullptr;
    TStaticText* StaticText6 = nullptr;
    TMemo* Memo1 = nullptr;
    TEdit* Edit2 = nullptr;
    TRadioGroup* RadioGroup1 = nullptr;
    TBitBtn* BitBtn2 = nullptr;
    TMemo* Memo2 = nullptr;
    TBitBtn* BitBtn3 = nullptr;
    TEdit* Edit3 = nullptr;
    TStaticText* StaticText7 = nullptr;
    TBitBtn* BitBtn4 = nullptr;
    TEdit* Edit4 = nullptr;
    TStaticText* StaticText8 = nullptr;
    TMemo* Memo3 = nullptr;
    TBitBtn* BitBtn6 = nullptr;
    TStringGrid* StringGrid1 = nullptr;
    TBitBtn* BitBtn7 = nullptr;

    void UpDown1Click(TObject* Sender, TUDBtnType Button);
    void RadioGroup1Click(TObject* Sender);
    void BitBtn3Click(TObject* Sender);
    void BitBtn4Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);
    void FormCreate(TObject* Sender);
    void BitBtn6Click(TObject* Sender);
    void BitBtn7Click(TObject* Sender);

private:
    std::uint8_t ReadOffset() const;
    workbench::Direction CurrentDirection() const;
    // The helpers take the handler's line that calls them, for the event
    // record: a change they make names that line too.
    using Caller = vcl::source_location;
    void ShowShiftTable(std::uint8_t offset, workbench::Direction direction,
                        Caller from = Caller::current());
    void ShowKeyPosition(Caller from = Caller::current());
    void ClearWork(Caller from = Caller::current());
    void ToggleGroups(TBitBtn* button, TMemo* memo, const std::string& text,
                      Caller from = Caller::current());
    void ShowPass(const workbench::CleanProgress& pass, Caller from = Caller::current());
};

extern TForm1* Form1;

extern std::string InputText;
extern std::string OutputText;
extern std::string CleanText;
extern std::int32_t InputLength;
extern std::int32_t CleanLength;
