// The form unit of the analysis window: breaking the Caesar cipher by
// counting letters. Its text comes from the main window's output or from
// the user; the analysis itself is the workbench's.
#pragma once

#include "vcl/TApplication.h"
#include "vcl/TBitBtn.h"
#include "vcl/TEdit.h"
#include "vcl/TForm.h"
#include "vcl/TGroupBox.h"
#include "vcl/TMemo.h"
#include "vcl/TPaintBox.h"
#include "vcl/TStaticText.h"
#include "vcl/TStringGrid.h"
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
    void AnalyseMemo();
    void ShowLetterTable();
    void ShowKeyTable();
    void ShowVerdict();
    void ClearResults();
};

extern TForm2* Form2;

// The cleaned text of the last analysis and what was found in it; no
// letters while nothing has been analysed.
extern std::string AnalysedText;
extern workbench::FrequencyAnalysis Frequencies;
