// Frequency analysis breaks the Caesar shift. A shift only renames the
// letters, so the letter counts of a cipher text are the counts of its plain
// text, moved round the alphabet by the key. Trying every key therefore needs
// no second look at the text: each key's score comes from the 26 counts
// alone, as the chi-squared distance of the letter shares the text would have
// after decrypting with that key from the shares of German text. The key
// whose decryption looks most German comes first.
//
// The analysis counts A-Z and ignores every other byte, so it expects a
// cleaned text. It only ranks keys; it does not decide for the learner. It
// says when its best guess is uncertain: too few letters, a runner-up close
// behind, or a text that looks like German under no key at all. Keys are
// B to Z, the ones the program offers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace workbench {

inline constexpr int AlphabetLetters = 26;
inline constexpr int KeyCount = 25; // B to Z

using LetterCounts = std::array<std::int64_t, AlphabetLetters>;
using LetterShares = std::array<double, AlphabetLetters>;

// Below this many letters a guess is called uncertain, however clear it looks.
inline constexpr std::int64_t FewestLettersForAGuess = 20;
// The runner-up must score at least this many times the best's distance, or
// the two are too close to tell apart.
inline constexpr double ClearLeadFactor = 1.5;
// Half the summed differences of the shares: the part of the text that would
// have to change letter to match German. Real German text of 20 letters stays
// below about 0.55; one letter repeated lies above 0.8.
inline constexpr double MostUnlikeGerman = 0.6;

// How often each letter A-Z stands in German text, as fractions summing to 1.
const LetterShares& GermanLetterShares();

// How often each of A-Z occurs in the text; other bytes are not counted.
LetterCounts CountLetters(std::string_view text);

// The chi-squared distance of the text, decrypted with offset (1 to 25, taken
// modulo 26), from German: the sum over the letters of (observed - expected)^2
// / expected. 0 for a text without letters.
double KeyScore(const LetterCounts& counts, int offset);

struct RankedKey {
    char keyLetter = 'B'; // 'B' to 'Z'
    int offset = 1;       // 1 to 25
    double score = 0;     // smaller is more German
};

enum class Certainty {
    Clear,
    TooFewLetters, // fewer than FewestLettersForAGuess
    CloseRunnerUp, // the second scores less than ClearLeadFactor times the best
    UnlikeGerman,  // even the best decryption is further than MostUnlikeGerman
};

struct FrequencyAnalysis {
    LetterCounts counts{};
    std::int64_t letters = 0;
    // All 25 keys, the most German decryption first; equal scores by key.
    std::array<RankedKey, KeyCount> ranking{};
    // How far the best is ahead of the second: the difference of their
    // scores, and the second's score as a multiple of the best's (infinite
    // when the best fits German exactly).
    double lead = 0;
    double leadFactor = 0;
    Certainty certainty = Certainty::TooFewLetters;

    const RankedKey& Best() const { return ranking[0]; }
    bool Uncertain() const { return certainty != Certainty::Clear; }
};

// Counts the text once and ranks the keys from the counts.
FrequencyAnalysis AnalyseFrequencies(std::string_view text);
// The same, from counts taken already.
FrequencyAnalysis AnalyseCounts(const LetterCounts& counts);

// The share of each letter in the counts (all 0 without letters).
LetterShares SharesOf(const LetterCounts& counts);

// The first `letters` characters of the text, decrypted with offset: what a
// learner reads to judge a key.
std::string DecryptedStart(std::string_view text, int offset, std::size_t letters = 40);

} // namespace workbench
