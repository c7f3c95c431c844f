#include "workbench/analysis.h"

#include "workbench/shift.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace workbench {

namespace {

// Letter frequencies of German text in per cent, A to Z, as counted by
// Albrecht Beutelspacher, "Kryptologie" (Vieweg), in its table of the
// frequencies of letters in German. They sum to 100.
constexpr std::array<double, AlphabetLetters> GermanPercent = {
    6.51, 1.89, 3.06, 5.08, 17.40, 1.66, 3.01, 4.76, 7.55, 0.27, 1.21, 3.44, 2.53,
    9.78, 2.51, 0.79, 0.02, 7.00,  7.27, 6.15, 4.35, 0.67, 1.89, 0.03, 0.04, 1.13,
};

// Decrypting with the offset turns cipher letter (p + offset) into plain
// letter p, so the plain text's count of p is the cipher text's count there.
std::int64_t PlainCount(const LetterCounts& counts, int plain, int offset) {
    const int cipher = ((plain + offset) % AlphabetLetters + AlphabetLetters) % AlphabetLetters;
    return counts[static_cast<std::size_t>(cipher)];
}

std::int64_t Total(const LetterCounts& counts) {
    std::int64_t total = 0;
    for (const std::int64_t count : counts) {
        total += count;
    }
    return total;
}

// Half the summed differences of the shares after decrypting: 0 for German
// exactly, 1 for a text of letters German never uses.
double DistanceFromGerman(const LetterCounts& counts, std::int64_t letters, int offset) {
    const LetterShares& german = GermanLetterShares();
    double sum = 0;
    for (int p = 0; p < AlphabetLetters; ++p) {
        const double share =
            static_cast<double>(PlainCount(counts, p, offset)) / static_cast<double>(letters);
        sum += std::abs(share - german[static_cast<std::size_t>(p)]);
    }
    return sum / 2;
}

} // namespace

const LetterShares& GermanLetterShares() {
    static const LetterShares shares = [] {
        LetterShares fractions{};
        for (std::size_t i = 0; i < fractions.size(); ++i) {
            fractions[i] = GermanPercent[i] / 100.0;
        }
        return fractions;
    }();
    return shares;
}

LetterCounts CountLetters(std::string_view text) {
    LetterCounts counts{};
    for (const char c : text) {
        if (c >= 'A' && c <= 'Z') {
            ++counts[static_cast<std::size_t>(c - 'A')];
        }
    }
    return counts;
}

LetterShares SharesOf(const LetterCounts& counts) {
    LetterShares shares{};
    const std::int64_t letters = Total(counts);
    if (letters == 0) {
        return shares;
    }
    for (std::size_t i = 0; i < shares.size(); ++i) {
        shares[i] = static_cast<double>(counts[i]) / static_cast<double>(letters);
    }
    return shares;
}

double KeyScore(const LetterCounts& counts, int offset) {
    const std::int64_t letters = Total(counts);
    if (letters == 0) {
        return 0;
    }
    const LetterShares& german = GermanLetterShares();
    double score = 0;
    for (int p = 0; p < AlphabetLetters; ++p) {
        const double expected = static_cast<double>(letters) * german[static_cast<std::size_t>(p)];
        const double difference = static_cast<double>(PlainCount(counts, p, offset)) - expected;
        score += difference * difference / expected;
    }
    return score;
}

FrequencyAnalysis AnalyseCounts(const LetterCounts& counts) {
    FrequencyAnalysis analysis;
    analysis.counts = counts;
    analysis.letters = Total(counts);
    for (int offset = 1; offset <= KeyCount; ++offset) {
        analysis.ranking[static_cast<std::size_t>(offset - 1)] = {
            .keyLetter = static_cast<char>('A' + offset),
            .offset = offset,
            .score = KeyScore(counts, offset),
        };
    }
    // Stable, so that equal scores keep the order of the keys.
    std::stable_sort(analysis.ranking.begin(), analysis.ranking.end(),
                     [](const RankedKey& a, const RankedKey& b) { return a.score < b.score; });

    const RankedKey& best = analysis.ranking[0];
    const RankedKey& second = analysis.ranking[1];
    analysis.lead = second.score - best.score;
    analysis.leadFactor = best.score > 0      ? second.score / best.score
                          : analysis.lead > 0 ? std::numeric_limits<double>::infinity()
                                              : 1.0;

    if (analysis.letters < FewestLettersForAGuess) {
        analysis.certainty = Certainty::TooFewLetters;
    } else if (DistanceFromGerman(counts, analysis.letters, best.offset) > MostUnlikeGerman) {
        analysis.certainty = Certainty::UnlikeGerman;
    } else if (analysis.leadFactor < ClearLeadFactor) {
        analysis.certainty = Certainty::CloseRunnerUp;
    } else {
        analysis.certainty = Certainty::Clear;
    }
    return analysis;
}

FrequencyAnalysis AnalyseFrequencies(std::string_view text) {
    return AnalyseCounts(CountLetters(text));
}

std::string DecryptedStart(std::string_view text, int offset, std::size_t letters) {
    const std::string_view start = text.substr(0, std::min(letters, text.size()));
    const int key = ((offset % AlphabetLetters) + AlphabetLetters) % AlphabetLetters;
    return ShiftText(start, static_cast<std::int32_t>(start.size()), static_cast<std::uint8_t>(key),
                     Direction::Decrypt);
}

} // namespace workbench
