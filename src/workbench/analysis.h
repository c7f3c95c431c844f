// Frequency analysis breaks the Caesar shift. A shift only renames the
// letters, so the letter counts of a cipher text are the counts of its plain
// text, moved round the alphabet by the key. Trying every key therefore needs
// no second look at the text: each key's score comes from the 26 counts
// alone. The score is how unlikely German would be to produce the letters the
// text has after decrypting with that key: each letter adds -log10 of its
// share in German, so a rare letter costs a few points and never dominates
// the sum. The key whose decryption looks most German comes first; one point
// less means ten times as likely.
//
// The analysis counts A-Z and ignores every other byte, so it expects a
// cleaned text. It only ranks keys; it does not decide for the learner. It
// says when its best guess is uncertain: too few letters, a runner-up too
// close behind for the text's length, a text that looks like German under no
// key at all, or one that looks German as it stands. Keys are B to Z, the
// ones the program offers.
//
// The rules for "uncertain" were measured, not set by hand: on German
// fortune cookies (Debian's fortunes-de), in disjoint windows of each length,
// each encrypted with a key drawn for it, they are as loose as keeps the
// wrong keys among the clear verdicts at 0.5 % or less.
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

// Below this many letters a guess is called uncertain, however clear it looks:
// of shorter texts fewer than half would have the lead they need.
inline constexpr std::int64_t FewestLettersForAGuess = 14;
// The lead in points the best key needs over the runner-up: one point (ten
// times as likely) from 21 letters on, and 0.15 more for each letter fewer,
// since short texts pick up chance letters.
inline constexpr double LeadNeededFromEnoughLetters = 1.0;
inline constexpr std::int64_t EnoughLettersForTheLeastLead = 21;
inline constexpr double LeadNeededPerMissingLetter = 0.15;
// Half the summed differences of the shares: the part of the text that would
// have to change letter to match German. One letter repeated lies at 0.83,
// two letters in turn at 0.79 or more. Real German of 20 letters reaches
// them: of its windows 1 in 1,000 lies above 0.63 and the furthest at 0.83;
// of 14 letters fewer than 1 in 1,000 lie above this cut-off.
inline constexpr double MostUnlikeGerman = 0.75;

// How often each letter A-Z stands in German text, as fractions summing to 1.
const LetterShares& GermanLetterShares();
// The counts the shares come from (see analysis.cpp for the text counted).
const LetterCounts& GermanReferenceCounts();

// How often each of A-Z occurs in the text; other bytes are not counted.
LetterCounts CountLetters(std::string_view text);

// The score of the text decrypted with offset (1 to 25, taken modulo 26): the
// sum over its letters of -log10 of the letter's share in German. Smaller is
// more German; 0 for a text without letters.
double KeyScore(const LetterCounts& counts, int offset);

// The lead a text of this many letters needs for a clear verdict.
double LeadNeeded(std::int64_t letters);

struct RankedKey {
    char keyLetter = 'B'; // 'B' to 'Z'
    int offset = 1;       // 1 to 25
    double score = 0;     // smaller is more German
};

enum class Certainty {
    Clear,
    TooFewLetters, // fewer than FewestLettersForAGuess
    CloseRunnerUp, // the lead is less than LeadNeeded(letters)
    UnlikeGerman,  // even the best decryption is further than MostUnlikeGerman
    // The best is clear of the runner-up, but the text as it stands scores
    // less than the lead needed behind it, or better: most likely it was
    // never encrypted (key A, which the program does not offer).
    LooksUnencrypted,
};

struct FrequencyAnalysis {
    LetterCounts counts{};
    std::int64_t letters = 0;
    // All 25 keys, the most German decryption first; equal scores by key.
    std::array<RankedKey, KeyCount> ranking{};
    // How far the best is ahead of the second: the difference of their
    // scores in points, and what it means: how many times as likely German
    // is to give the best's decryption as the second's (10 to the lead).
    double lead = 0;
    double leadFactor = 1;
    // The lead this text's length needs to be called clear.
    double leadNeeded = 0;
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
