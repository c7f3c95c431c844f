#include "analyse.h"

#include "analyse_layout.h"
#include "form_warnings.h"
#include "quendrel.h"
#include "quendrel_texts.h"

#include "vcl/EventRecord.h"
#include "vcl/GermanNumbers.h"

#include <algorithm>
#include <cmath>

TForm2* Form2 = nullptr;

std::string AnalysedText;
workbench::FrequencyAnalysis Frequencies;

namespace {

using vcl::GermanDecimal;
using vcl::GroupedDecimal;

// The columns of the letter table (StringGrid1) and of the key table
// (StringGrid2); row 0 holds their headers, from the layout.
enum LetterColumn { LetterCol = 0, CountCol = 1, ShareCol = 2, GermanCol = 3 };
enum KeyColumn { KeyCol = 0, StartCol = 1, ScoreCol = 2, KeyColumns = 3 };

const std::string KeyVerdict = "Vermuteter Schl\xFCssel: ";
const std::string Uncertain = " (unsicher)";

std::string Percent(double share) {
    return GermanDecimal(100 * share, 2) + " %";
}

std::string Letter(int index) {
    return std::string(1, static_cast<char>('A' + index));
}

std::string Count(std::int64_t count) {
    return GroupedDecimal(static_cast<std::uint64_t>(count));
}

// The verdict names the best key, marked when it is not certain.
std::string VerdictOf(const workbench::FrequencyAnalysis& found) {
    return KeyVerdict + found.Best().keyLetter + (found.Uncertain() ? Uncertain : "");
}

// Why the verdict is as certain as it is.
std::string DetailOf(const workbench::FrequencyAnalysis& found) {
    const std::string second(1, found.ranking[1].keyLetter);
    switch (found.certainty) {
    case workbench::Certainty::Clear:
        // Each point of lead makes the best ten times as likely as the second.
        return "Vorsprung vor " + second + ": " + GermanDecimal(found.lead, 1) + " Punkte (" +
               (found.leadFactor < 1e6
                    ? GermanDecimal(found.leadFactor, 0) + "-mal wahrscheinlicher)"
                    : "\xFC"
                      "ber millionenfach)");
    case workbench::Certainty::TooFewLetters:
        return "Zu wenige Buchstaben: " + Count(found.letters) + ", sicher erst ab " +
               Count(workbench::FewestLettersForAGuess);
    case workbench::Certainty::CloseRunnerUp:
        return "Vorsprung vor " + second + " nur " + GermanDecimal(found.lead, 1) +
               " Punkte, n\xF6tig " + GermanDecimal(found.leadNeeded, 1);
    case workbench::Certainty::LooksUnencrypted:
        return "Unverschl\xFCsselt sieht der Text deutscher aus";
    case workbench::Certainty::UnlikeGerman:
        return "Kein Schl\xFCssel ergibt deutsch aussehenden Text";
    }
    return {};
}

// ---------------------------------------------------------------------------
// The chart: per letter the text's share as a filled bar and the German
// share as an outlined one beside it, over a scale in per cent, with a
// legend above.

// Where the chart's parts lie in the paint box: room on the left for the
// scale's labels, above for the legend, below for the letters; a slot per
// letter holds its two bars side by side.
struct ChartArea {
    static constexpr int Left = 36;
    static constexpr int Right = 8;
    static constexpr int Above = 26;
    static constexpr int Below = 20;
    static constexpr int BarWidth = 7;
    static constexpr int SlotMargin = 1;       // between a slot's left edge and its first bar
    static constexpr int TickLength = 3;       // how far a scale line reaches left of the plot
    static constexpr int LabelGap = 5;         // between a scale label and the plot
    static constexpr int LetterGap = 3;        // between the baseline and the letters
    static constexpr int ScaleUnitPercent = 5; // the scale's top is a multiple of this

    int baseline;
    int plotHeight;
    int slot;
    int topPercent; // the share at the top of the scale, in per cent

    ChartArea(int width, int height, double largestShare)
        : baseline(height - Below), plotHeight(std::max(1, height - Above - Below)),
          slot(std::max(2 * (SlotMargin + BarWidth),
                        (width - Left - Right) / workbench::AlphabetLetters)),
          topPercent(std::max(ScaleUnitPercent, RoundUpToUnit(largestShare * 100))) {}

    int SlotLeft(int letter) const { return Left + letter * slot; }
    int PlotRight() const { return SlotLeft(workbench::AlphabetLetters); }
    // A share that is not zero shows as one pixel at least.
    int BarHeight(double share) const {
        const auto height = static_cast<int>(std::lround(share * 100 / topPercent * plotHeight));
        return share > 0 ? std::max(1, height) : 0;
    }
    // At most five steps above zero, each a round share.
    int ScaleStep() const { return topPercent <= 25 ? 5 : topPercent <= 50 ? 10 : 20; }

private:
    // A share just at a unit stays there, whatever the division's last bit.
    static int RoundUpToUnit(double percent) {
        return static_cast<int>(std::ceil(percent / ScaleUnitPercent - 1e-9)) * ScaleUnitPercent;
    }
};

// The legend above the plot: a small square in each series' style and its
// name, then a notice while nothing has been analysed.
struct Legend {
    static constexpr int SquareTop = 8;
    static constexpr int SquareSize = 10;
    static constexpr int TextTop = 6;
    static constexpr int TextGap = 4;     // between a square and its name
    static constexpr int EntryWidth = 60; // from one entry's square to the next's
    static constexpr int NoticeLeft = ChartArea::Left + 160; // past both entries
};

// The two series' styles: the text's share filled, the German outlined.
void UseTextStyle(TCanvas& canvas) {
    canvas.Brush = {.Color = clNavy, .Style = bsSolid};
    canvas.Pen.Color = clNavy;
}

void UseGermanStyle(TCanvas& canvas) {
    canvas.Brush.Style = bsClear;
    canvas.Pen.Color = clMaroon;
}

// A light line and a label for every step of the shares, the zero line dark.
void DrawScale(TCanvas& canvas, const ChartArea& area) {
    canvas.Font.Color = clGray;
    for (int percent = 0; percent <= area.topPercent; percent += area.ScaleStep()) {
        const int y = area.baseline - area.BarHeight(percent / 100.0);
        canvas.Pen.Color = percent == 0 ? clBlack : clSilver;
        canvas.MoveTo(ChartArea::Left - ChartArea::TickLength, y);
        canvas.LineTo(area.PlotRight(), y);
        const std::string label = std::to_string(percent) + " %";
        canvas.TextOut(ChartArea::Left - ChartArea::LabelGap - canvas.TextWidth(label),
                       y - canvas.TextHeight(label) / 2, label);
    }
}

// Per letter its two bars, and the letter centred below its slot.
void DrawBars(TCanvas& canvas, const ChartArea& area, const workbench::LetterShares& shares,
              const workbench::LetterShares& german) {
    canvas.Font.Color = clBlack;
    for (int letter = 0; letter < workbench::AlphabetLetters; ++letter) {
        const auto index = static_cast<std::size_t>(letter);
        const int left = area.SlotLeft(letter) + ChartArea::SlotMargin;
        UseTextStyle(canvas);
        canvas.Rectangle(left, area.baseline - area.BarHeight(shares[index]),
                         left + ChartArea::BarWidth, area.baseline);
        UseGermanStyle(canvas);
        canvas.Rectangle(left + ChartArea::BarWidth, area.baseline - area.BarHeight(german[index]),
                         left + 2 * ChartArea::BarWidth, area.baseline);
        const std::string name = Letter(letter);
        canvas.TextOut(area.SlotLeft(letter) + (area.slot - canvas.TextWidth(name)) / 2,
                       area.baseline + ChartArea::LetterGap, name);
    }
}

void DrawLegendEntry(TCanvas& canvas, int entry, const std::string& name) {
    const int left = ChartArea::Left + entry * Legend::EntryWidth;
    canvas.Rectangle(left, Legend::SquareTop, left + Legend::SquareSize,
                     Legend::SquareTop + Legend::SquareSize);
    canvas.TextOut(left + Legend::SquareSize + Legend::TextGap, Legend::TextTop, name);
}

void DrawLegend(TCanvas& canvas, bool nothingAnalysed) {
    UseTextStyle(canvas);
    DrawLegendEntry(canvas, 0, "Text");
    UseGermanStyle(canvas);
    DrawLegendEntry(canvas, 1, "Deutsch");
    if (nothingAnalysed) {
        canvas.TextOut(Legend::NoticeLeft, Legend::TextTop, "Noch kein Text analysiert");
    }
}

} // namespace

TForm2::TForm2() {
    LoadLayout(*this, Form2Layout(), Form2Published());
}

void TForm2::FormCreate(TObject*) {
    // The window is being created: the letters and their German shares
    // never change; the text's columns fill when a text has been analysed.
    const workbench::LetterShares& german = workbench::GermanLetterShares();
    for (int letter = 0; letter < workbench::AlphabetLetters; ++letter) {
        StringGrid1->SetCells(LetterCol, letter + 1, Letter(letter));
        StringGrid1->SetCells(GermanCol, letter + 1,
                              Percent(german[static_cast<std::size_t>(letter)]));
    }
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

void TForm2::AnalyseMemo(Caller from) {
    const vcl::record::HelperScope helper(from);
    const std::string input = Memo1->Text();
    if (!CleanTextWillFit(input)) {
        RefuseTooLongText();
        return;
    }
    // The same cleaning as in the main window: only A-Z are counted.
    AnalysedText = workbench::CleanInput(input).text;
    if (AnalysedText.empty()) {
        ClearResults();
        ShowWarning(texts::EmptyInputWarning);
        return;
    }
    // One pass counts the letters; every key's score follows from the counts.
    Frequencies = workbench::AnalyseFrequencies(AnalysedText);
    Edit3->SetText(Count(Frequencies.letters));
    ShowLetterTable();
    ShowKeyTable();
    ShowVerdict();
    PaintBox1->Invalidate();
}

void TForm2::ShowLetterTable(Caller from) {
    const vcl::record::HelperScope helper(from);
    const workbench::LetterShares shares = workbench::SharesOf(Frequencies.counts);
    for (int letter = 0; letter < workbench::AlphabetLetters; ++letter) {
        const auto index = static_cast<std::size_t>(letter);
        StringGrid1->SetCells(CountCol, letter + 1, Count(Frequencies.counts[index]));
        StringGrid1->SetCells(ShareCol, letter + 1, Percent(shares[index]));
    }
}

void TForm2::ShowKeyTable(Caller from) {
    const vcl::record::HelperScope helper(from);
    // Best first: the key, what it makes of the text's beginning, its score.
    for (int row = 1; row <= workbench::KeyCount; ++row) {
        const workbench::RankedKey& key = Frequencies.ranking[static_cast<std::size_t>(row - 1)];
        StringGrid2->SetCells(KeyCol, row, std::string(1, key.keyLetter));
        StringGrid2->SetCells(StartCol, row, workbench::DecryptedStart(AnalysedText, key.offset));
        StringGrid2->SetCells(ScoreCol, row, GermanDecimal(key.score, 1));
    }
}

void TForm2::ShowVerdict(Caller from) {
    const vcl::record::HelperScope helper(from);
    Edit2->SetText(DetailOf(Frequencies));
    // Last: screen readers hear the verdict when the analysis is done.
    Edit1->SetText(VerdictOf(Frequencies));
}

void TForm2::ClearResults(Caller from) {
    const vcl::record::HelperScope helper(from);
    Frequencies = {};
    Edit3->SetText(texts::Unknown);
    for (int row = 1; row <= workbench::AlphabetLetters; ++row) {
        StringGrid1->SetCells(CountCol, row, "");
        StringGrid1->SetCells(ShareCol, row, "");
    }
    for (int row = 1; row <= workbench::KeyCount; ++row) {
        for (int col = 0; col < KeyColumns; ++col) {
            StringGrid2->SetCells(col, row, "");
        }
    }
    Edit2->SetText("");
    Edit1->SetText(KeyVerdict + texts::Unknown);
    PaintBox1->Invalidate();
}

void TForm2::PaintBox1Paint(TObject*) {
    // The window wants the chart drawn: every time from the last analysis.
    // The scale reaches the largest share of the text or of German.
    const workbench::LetterShares& german = workbench::GermanLetterShares();
    const workbench::LetterShares shares = workbench::SharesOf(Frequencies.counts);
    const double largest = std::max(*std::max_element(german.begin(), german.end()),
                                    *std::max_element(shares.begin(), shares.end()));
    const ChartArea area(PaintBox1->Width(), PaintBox1->Height(), largest);
    TCanvas& canvas = *PaintBox1->Canvas();
    DrawScale(canvas, area);
    DrawBars(canvas, area, shares, german);
    DrawLegend(canvas, Frequencies.letters == 0);
}
