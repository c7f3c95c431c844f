// The form unit of the analysis window: breaking the Caesar cipher by
// counting letters. Its text comes from the main window's output or from
// the user; the analysis itself is the workbench's.
#pragma once

#include "vcl/SourceLocation.h"
#include "vcl/vcl.h"
#include "workbench/workbench.h"

#include <string>

class TForm2 : public TForm {
public:
    TForm2();

    TGroupBox* GroupBox1 = nullptr;
    TMemo* Memo1 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    TBitBtn* BitBtn2 = nullptr;
    TStaticText* StaticText1 = nullptr;
    TEdit* Edit3 = nullptr;
    TBitBtn* BitBtn3 = nullptr;
    TGroupBox* GroupBox2 = nullptr;
    TPaintBox* PaintBox1 = nullptr;
    TStringGrid* StringGrid1 = nullptr;
    TGroupBox* GroupBox3 = nullptr;
    TEdit* Edit1 = nullptr;
    TEdit* Edit2 = nullptr;
    TStaticText* StaticText2 = nullptr;
    TStaticText* StaticText3 = nullptr;
    TStringGrid* StringGrid2 = nullptr;

    void FormCreate(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);
    void PaintBox1Paint(TObject* Sender);

private:
    // The helpers take the handler's line that calls them, for the event
    // record: a change they make names that line too.
    using Caller = vcl::source_location;
    void AnalyseMemo(Caller from = Caller::current());
    void ShowLetterTable(Caller from = Caller::current());
    void ShowKeyTable(Caller from = Caller::current());
    void ShowVerdict(Caller from = Caller::current());
    void ClearResults(Caller from = Caller::current());
};

extern TForm2* Form2;

// The cleaned text of the last analysis and what was found in it; no
// letters while nothing has been analysed.
extern std::string AnalysedText;
extern workbench::FrequencyAnalysis Frequencies;
