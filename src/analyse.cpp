#include "analyse.h"

#include "analyse_layout.h"
#include "quendrel.h"
#include "quendrel_limits.h"
#include "quendrel_texts.h"

#include "vcl/GermanNumbers.h"

#include <algorithm>
#include <cmath>

TForm2* Form2 = nullptr;

std::string AnalysedText;
workbench::FrequencyAnalysis Frequencies;

namespace {

const std::string KeyVerdict = "Vermuteter Schl\xFCssel: ";
const std::string Uncertain = " (unsicher)";

using vcl::GermanDecimal;

std::string Percent(double share) {
    return GermanDecimal(100 * share, 2) + " %";
}

std::string Letter(int index) {
    return std::string(1, static_cast<char>('A' + index));
}

// Where the chart's parts lie in the paint box: room on the left for the
// scale, above for the legend, below for the letters; a slot per letter
// holds its two bars side by side.
struct ChartArea {
    static constexpr int Left = 36;
    static constexpr int Right = 8;
    static constexpr int Above = 26;
    static constexpr int Below = 20;
    static constexpr int BarWidth = 7;

    int baseline;
    int plotHeight;
    int slot;
    int topPercent; // the share at the top of the scale, in per cent

    ChartArea(int width, int height, double largestShare)
        : baseline(height - Below), plotHeight(std::max(1, height - Above - Below)),
          slot(std::max(2 * BarWidth + 2, (width - Left - Right) / workbench::AlphabetLetters)),
          topPercent(std::max(5, static_cast<int>(std::ceil(largestShare * 100 / 5 - 1e-9)) * 5)) {}

    int SlotLeft(int letter) const { return Left + letter * slot; }
    // A share that is not zero shows as one pixel at least.
    int BarHeight(double share) const {
        const auto height = static_cast<int>(std::lround(share * 100 / topPercent * plotHeight));
        return share > 0 ? std::max(1, height) : 0;
    }
    int ScaleStep() const { return topPercent <= 25 ? 5 : topPercent <= 50 ? 10 : 20; }
};

} // namespace

TForm2::TForm2() {
    LoadLayout(*this, Form2Layout(), Form2Published());
}

void TForm2::FormCreate(TObject*) {
    // The letters and the German shares never change; the text's columns
    // fill when a text has been analysed.
    StringGrid1->SetCells(0, 0, "Buchstabe");
    StringGrid1->SetCells(1, 0, "Anzahl");
    StringGrid1->SetCells(2, 0, "Anteil");
    StringGrid1->SetCells(3, 0, "Deutsch");
    StringGrid1->SetColWidths(0, 64);
    const workbench::LetterShares& german = workbench::GermanLetterShares();
    for (int letter = 0; letter < workbench::AlphabetLetters; ++letter) {
        StringGrid1->SetCells(0, letter + 1, Letter(letter));
        StringGrid1->SetCells(3, letter + 1, Percent(german[static_cast<std::size_t>(letter)]));
    }
    StringGrid2->SetCells(0, 0, "Schl\xFCssel");
    StringGrid2->SetCells(1, 0, "Entschl\xFCsselter Anfang");
    StringGrid2->SetCells(2, 0, "Punktzahl");
    StringGrid2->SetColWidths(0, 80);
    StringGrid2->SetColWidths(1, 320);
    StringGrid2->SetColWidths(2, 100);
}

void TForm2::BitBtn1Click(TObject*) {
    // The user takes over the main window's output text and has it analysed.
    Memo1->SetText(OutputText);
    AnalyseMemo();
}

void TForm2::BitBtn2Click(TObject*) {
    // The user has the text in Memo1 analysed.
    AnalyseMemo();
}

void TForm2::AnalyseMemo() {
    const std::string input = Memo1->Text();
    if (input.size() > LongestWorkingText) {
        Application->NormalizeTopMosts();
        Application->MessageBox(texts::TooLongWarning +
                                    GermanDecimal(static_cast<double>(LongestWorkingText), 0) + ".",
                                texts::WarningTitle, MB_OK);
        Application->RestoreTopMosts();
        return;
    }
    // The same cleaning as in the main window: only A-Z are counted.
    AnalysedText = workbench::CleanInput(input).text;
    if (AnalysedText.empty()) {
        ClearResults();
        Application->NormalizeTopMosts();
        Application->MessageBox(texts::EmptyInputWarning, texts::WarningTitle, MB_OK);
        Application->RestoreTopMosts();
        return;
    }
    // One pass counts the letters; every key's score follows from the counts.
    Frequencies = workbench::AnalyseFrequencies(AnalysedText);
    Edit3->SetText(GermanDecimal(static_cast<double>(Frequencies.letters), 0));
    ShowLetterTable();
    ShowKeyTable();
    ShowVerdict();
    PaintBox1->Invalidate();
}

void TForm2::ShowLetterTable() {
    const workbench::LetterShares shares = workbench::SharesOf(Frequencies.counts);
    for (int letter = 0; letter < workbench::AlphabetLetters; ++letter) {
        const auto index = static_cast<std::size_t>(letter);
        StringGrid1->SetCells(1, letter + 1,
                              GermanDecimal(static_cast<double>(Frequencies.counts[index]), 0));
        StringGrid1->SetCells(2, letter + 1, Percent(shares[index]));
    }
}

void TForm2::ShowKeyTable() {
    // Best first: the key, what it makes of the text's beginning, its score.
    for (int row = 1; row <= workbench::KeyCount; ++row) {
        const workbench::RankedKey& key = Frequencies.ranking[static_cast<std::size_t>(row - 1)];
        StringGrid2->SetCells(0, row, std::string(1, key.keyLetter));
        StringGrid2->SetCells(1, row, workbench::DecryptedStart(AnalysedText, key.offset));
        StringGrid2->SetCells(2, row, GermanDecimal(key.score, 1));
    }
}

void TForm2::ShowVerdict() {
    const workbench::RankedKey& best = Frequencies.Best();
    const workbench::RankedKey& second = Frequencies.ranking[1];
    std::string verdict = KeyVerdict + best.keyLetter;
    std::string detail;
    switch (Frequencies.certainty) {
    case workbench::Certainty::Clear:
        // Each point of lead makes the best ten times as likely as the second.
        detail = "Vorsprung vor " + std::string(1, second.keyLetter) + ": " +
                 GermanDecimal(Frequencies.lead, 1) + " Punkte (" +
                 (Frequencies.leadFactor < 1e6
                      ? GermanDecimal(Frequencies.leadFactor, 0) + "-mal wahrscheinlicher)"
                      : "\xFC"
                        "ber millionenfach)");
        break;
    case workbench::Certainty::TooFewLetters:
        verdict += Uncertain;
        detail =
            "Zu wenige Buchstaben: " + GermanDecimal(static_cast<double>(Frequencies.letters), 0) +
            ", sicher erst ab " +
            GermanDecimal(static_cast<double>(workbench::FewestLettersForAGuess), 0);
        break;
    case workbench::Certainty::CloseRunnerUp:
        verdict += Uncertain;
        detail = "Vorsprung vor " + std::string(1, second.keyLetter) + " nur " +
                 GermanDecimal(Frequencies.lead, 1) + " Punkte, n\xF6tig " +
                 GermanDecimal(Frequencies.leadNeeded, 1);
        break;
    case workbench::Certainty::LooksUnencrypted:
        verdict += Uncertain;
        detail = "Unverschl\xFCsselt sieht der Text deutscher aus";
        break;
    case workbench::Certainty::UnlikeGerman:
        verdict += Uncertain;
        detail = "Kein Schl\xFCssel ergibt deutsch aussehenden Text";
        break;
    }
    Edit2->SetText(detail);
    // Last: screen readers hear the verdict when the analysis is done.
    Edit1->SetText(verdict);
}

void TForm2::ClearResults() {
    Frequencies = {};
    Edit3->SetText(texts::Unknown);
    for (int row = 1; row <= workbench::AlphabetLetters; ++row) {
        StringGrid1->SetCells(1, row, "");
        StringGrid1->SetCells(2, row, "");
    }
    for (int row = 1; row <= workbench::KeyCount; ++row) {
        for (int col = 0; col < 3; ++col) {
            StringGrid2->SetCells(col, row, "");
        }
    }
    Edit2->SetText("");
    Edit1->SetText(KeyVerdict + texts::Unknown);
    PaintBox1->Invalidate();
}

void TForm2::PaintBox1Paint(TObject*) {
    // The window wants the chart drawn: every time from the last analysis.
    TCanvas& canvas = *PaintBox1->Canvas();
    const workbench::LetterShares& german = workbench::GermanLetterShares();
    const workbench::LetterShares shares = workbench::SharesOf(Frequencies.counts);
    const double largest = std::max(*std::max_element(german.begin(), german.end()),
                                    *std::max_element(shares.begin(), shares.end()));
    const ChartArea area(PaintBox1->Width(), PaintBox1->Height(), largest);
    const int right = area.SlotLeft(workbench::AlphabetLetters);

    // The scale: a light line and a label for every step of the shares.
    canvas.Font.Color = clGray;
    for (int percent = 0; percent <= area.topPercent; percent += area.ScaleStep()) {
        const int y = area.baseline - area.BarHeight(percent / 100.0);
        canvas.Pen.Color = percent == 0 ? clBlack : clSilver;
        canvas.MoveTo(ChartArea::Left - 3, y);
        canvas.LineTo(right, y);
        const std::string label = std::to_string(percent) + " %";
        canvas.TextOut(ChartArea::Left - 5 - canvas.TextWidth(label),
                       y - canvas.TextHeight(label) / 2, label);
    }

    // Per letter: the text's share filled, the German share outlined beside it.
    canvas.Font.Color = clBlack;
    for (int letter = 0; letter < workbench::AlphabetLetters; ++letter) {
        const auto index = static_cast<std::size_t>(letter);
        const int left = area.SlotLeft(letter) + 1;
        canvas.Brush = {.Color = clNavy, .Style = bsSolid};
        canvas.Pen.Color = clNavy;
        canvas.Rectangle(left, area.baseline - area.BarHeight(shares[index]),
                         left + ChartArea::BarWidth, area.baseline);
        canvas.Brush.Style = bsClear;
        canvas.Pen.Color = clMaroon;
        canvas.Rectangle(left + ChartArea::BarWidth, area.baseline - area.BarHeight(german[index]),
                         left + 2 * ChartArea::BarWidth, area.baseline);
        const std::string name = Letter(letter);
        canvas.TextOut(area.SlotLeft(letter) + (area.slot - canvas.TextWidth(name)) / 2,
                       area.baseline + 3, name);
    }

    // The legend, and a word while there is nothing to show.
    canvas.Brush = {.Color = clNavy, .Style = bsSolid};
    canvas.Pen.Color = clNavy;
    canvas.Rectangle(ChartArea::Left, 8, ChartArea::Left + 10, 18);
    canvas.TextOut(ChartArea::Left + 14, 6, "Text");
    canvas.Brush.Style = bsClear;
    canvas.Pen.Color = clMaroon;
    canvas.Rectangle(ChartArea::Left + 60, 8, ChartArea::Left + 70, 18);
    canvas.TextOut(ChartArea::Left + 74, 6, "Deutsch");
    if (Frequencies.letters == 0) {
        canvas.TextOut(ChartArea::Left + 160, 6, "Noch kein Text analysiert");
    }
}
