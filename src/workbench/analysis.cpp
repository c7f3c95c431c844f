#include "workbench/analysis.h"

#include "workbench/shift.h"

#include <algorithm>
#include <cmath>

namespace workbench {

namespace {

// Letters A to Z as this program's cleaning leaves them (umlauts as AE, OE,
// UE, sharp s as SZ, digits as number words), counted in the German fortune
// cookies of Debian's package fortunes-de 0.35-1: every file of
// /usr/share/games/fortunes/de except zitate (kept apart to check the
// analysis on), asciiart (pictures), translations (half English) and
// channel-debian.fortunes (shell commands); 774,231 letters in all.
constexpr LetterCounts GermanCounts = {
    49007, 15521, 24767, 32761, 129670, 14052, 18320, 35619, 62299, 2011,  12616, 31434, 22517,
    77819, 21895, 7460,  234,   50995,  51225, 47583, 32621, 5255,  14444, 587,   1144,  12375,
};

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::int64_t Total(const LetterCounts& counts) {
    std::int64_t total = 0;
    for (const std::int64_t count : counts) {
        total += count;
    }
    return total;
}

// What each cipher letter decrypts to under each key, A (none) to Z, taken
// once from the shift itself.
const std::array<std::string, AlphabetLetters>& DecryptedAlphabets() {
    static const std::array<std::string, AlphabetLetters> alphabets = [] {
        std::array<std::string, AlphabetLetters> result;
        for (std::size_t key = 0; key < result.size(); ++key) {
            result[key] = ShiftText(Alphabet, AlphabetLetters, static_cast<std::uint8_t>(key),
                                    Direction::Decrypt);
        }
        return result;
    }();
    return alphabets;
}

// Decrypting renames every letter, so the plain text has each cipher
// letter's count under the letter it decrypts to.
LetterCounts PlainCounts(const LetterCounts& counts, int offset) {
    const int key = (offset % AlphabetLetters + AlphabetLetters) % AlphabetLetters;
    const std::string& plain = DecryptedAlphabets()[static_cast<std::size_t>(key)];
    LetterCounts result{};
    for (std::size_t cipher = 0; cipher < result.size(); ++cipher) {
        result[static_cast<std::size_t>(plain[cipher] - 'A')] += counts[cipher];
    }
    return result;
}

// Half the summed differences of the shares: 0 for German exactly, 1 for a
// text of letters German never uses.
double DistanceFromGerman(const LetterCounts& plainCounts, std::int64_t letters) {
    const LetterShares& german = GermanLetterShares();
    double sum = 0;
    for (std::size_t p = 0; p < plainCounts.size(); ++p) {
        sum += std::abs(static_cast<double>(plainCounts[p]) / static_cast<double>(letters) -
                        german[p]);
    }
    return sum / 2;
}

// What each German letter adds to a score: -log10 of its share, taken once.
const LetterShares& GermanLetterCosts() {
    static const LetterShares costs = [] {
        LetterShares result{};
        for (std::size_t p = 0; p < result.size(); ++p) {
            result[p] = -std::log10(GermanLetterShares()[p]);
        }
        return result;
    }();
    return costs;
}

} // namespace

const LetterCounts& GermanReferenceCounts() {
    return GermanCounts;
}

const LetterShares& GermanLetterShares() {
    static const LetterShares shares = SharesOf(GermanCounts);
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
    const LetterShares& costs = GermanLetterCosts();
    const LetterCounts plain = PlainCounts(counts, offset);
    double score = 0;
    for (std::size_t p = 0; p < plain.size(); ++p) {
        score += static_cast<double>(plain[p]) * costs[p];
    }
    return score;
}

double LeadNeeded(std::int64_t letters) {
    const std::int64_t missing = std::max<std::int64_t>(0, EnoughLettersForTheLeastLead - letters);
    return LeadNeededFromEnoughLetters + LeadNeededPerMissingLetter * static_cast<double>(missing);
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
    // Past about 308 points the factor is larger than a double holds.
    analysis.leadFactor = std::pow(10.0, analysis.lead);
    analysis.leadNeeded = LeadNeeded(analysis.letters);

    if (analysis.letters < FewestLettersForAGuess) {
        analysis.certainty = Certainty::TooFewLetters;
    } else if (DistanceFromGerman(PlainCounts(counts, best.offset), analysis.letters) >
               MostUnlikeGerman) {
        analysis.certainty = Certainty::UnlikeGerman;
    } else if (analysis.lead < analysis.leadNeeded) {
        analysis.certainty = Certainty::CloseRunnerUp;
    } else if (KeyScore(counts, 0) - best.score < analysis.leadNeeded) {
        analysis.certainty = Certainty::LooksUnencrypted;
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
