#include "german_prose.h"
#include "workbench/workbench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

using workbench::AnalyseFrequencies;
using workbench::Certainty;
using workbench::Direction;

namespace {

std::string Encrypt(std::string_view clean, int offset) {
    return workbench::ShiftText(clean, static_cast<std::int32_t>(clean.size()),
                                static_cast<std::uint8_t>(offset), Direction::Encrypt);
}

std::string CleanCorpus() {
    std::string letters;
    for (std::size_t i = 0; i < prose::GermanPiecesUtf8.size(); ++i) {
        letters += workbench::CleanInput(prose::GermanPieceWindows1252(i)).text;
    }
    return letters;
}

// The score as the lesson states it: decrypt the whole text, and add up
// -log10 of each of its letters' share in German.
double LiteralScore(std::string_view cipher, int offset) {
    const std::string plain =
        workbench::ShiftText(cipher, static_cast<std::int32_t>(cipher.size()),
                             static_cast<std::uint8_t>(offset), Direction::Decrypt);
    double score = 0;
    for (const char letter : plain) {
        score -=
            std::log10(workbench::GermanLetterShares()[static_cast<std::size_t>(letter - 'A')]);
    }
    return score;
}

TEST(FrequencyAnalysis, BreaksGermanProseOfAHundredLettersAndMoreWithEveryKey) {
    const std::string corpus = CleanCorpus();
    ASSERT_GT(corpus.size(), 3000u);
    int trials = 0;
    int broken = 0;
    int clear = 0;
    for (const std::size_t length : {100u, 150u, 300u}) {
        for (std::size_t start = 0; start + length <= corpus.size(); start += 37) {
            const std::string_view plain(corpus.data() + start, length);
            for (int key = 1; key <= workbench::KeyCount; ++key) {
                const auto analysis = AnalyseFrequencies(Encrypt(plain, key));
                ++trials;
                broken += analysis.Best().offset == key ? 1 : 0;
                clear += analysis.Uncertain() ? 0 : 1;
            }
        }
    }
    const double rate = static_cast<double>(broken) / trials;
    std::printf("broken %d of %d (%.2f %%), called clear %d\n", broken, trials, 100 * rate, clear);
    EXPECT_GE(rate, 0.99);
    // At this length the window should present the answer, not hedge.
    EXPECT_GE(static_cast<double>(clear) / trials, 0.99);
}

TEST(FrequencyAnalysis, ScoresFromTheCountsEqualScoresOfTheDecryptedText) {
    const std::string cipher = Encrypt(CleanCorpus().substr(0, 500), 7);
    const workbench::LetterCounts counts = workbench::CountLetters(cipher);
    for (int offset = 1; offset <= workbench::KeyCount; ++offset) {
        EXPECT_NEAR(workbench::KeyScore(counts, offset), LiteralScore(cipher, offset),
                    1e-9 * LiteralScore(cipher, offset))
            << "offset " << offset;
    }
    const auto analysis = workbench::AnalyseCounts(counts);
    for (std::size_t i = 1; i < analysis.ranking.size(); ++i) {
        EXPECT_LE(analysis.ranking[i - 1].score, analysis.ranking[i].score) << i;
    }
    EXPECT_EQ(analysis.Best().keyLetter, 'H');
}

// Short texts whose scores were worked out by hand from the 26 reference
// counts: the verdict at the edges of the rules, and the lead as the window
// explains it (points, and 10 to that as "times as likely").
TEST(FrequencyAnalysis, VerdictsAtTheEdgesOfTheRules) {
    const struct {
        const char* what;
        const char* plain;
        int key;
        Certainty certainty;
        char second;
        double lead;
        double leadFactor;
    } cases[] = {
        // The same word, one letter apart, both leads above what their
        // lengths need: only the count of letters tells them apart.
        {"one letter too few", "SONNENSCHEINE", 3, Certainty::TooFewLetters, 'Z', 3.04696, 1114.19},
        {"just letters enough", "SONNENSCHEINEN", 3, Certainty::Clear, 'Z', 3.23052, 1700.27},
        // 1.45 points would do at 21 letters; 16 letters need 1.75.
        {"lead too small for its length", "MSTAGMORGENGEHEN", 5, Certainty::CloseRunnerUp, 'S',
         1.45168, 28.2932},
        // The runner-up scores only 1.28 times the best, yet is 11 points,
        // a hundred billion times less likely, behind.
        {"close in ratio, far in points", "DERSCHNEEISTWEISSUNDDERHIMMELBLAU", 3, Certainty::Clear,
         'T', 11.11532, 1.30414e11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto analysis = AnalyseFrequencies(Encrypt(c.plain, c.key));
        EXPECT_EQ(analysis.Best().offset, c.key);
        EXPECT_EQ(analysis.ranking[1].keyLetter, c.second);
        EXPECT_EQ(analysis.certainty, c.certainty);
        EXPECT_NEAR(analysis.lead, c.lead, 1e-5);
        EXPECT_NEAR(analysis.leadFactor, c.leadFactor, 1e-5 * c.leadFactor);
    }
    // The ratio of the scores is what the old rule tested; here it is small.
    const auto far = AnalyseFrequencies(Encrypt("DERSCHNEEISTWEISSUNDDERHIMMELBLAU", 3));
    EXPECT_LT(far.ranking[1].score / far.Best().score, 1.3);
}

// What the window says a length needs, at the lengths a learner meets.
TEST(FrequencyAnalysis, LeadNeededFallsWithTheLengthToOnePoint) {
    const struct {
        std::int64_t letters;
        double lead;
    } cases[] = {{14, 2.05}, {16, 1.75}, {20, 1.15}, {21, 1.0}, {100, 1.0}, {10'000'000, 1.0}};
    for (const auto& c : cases) {
        EXPECT_NEAR(workbench::LeadNeeded(c.letters), c.lead, 1e-12) << c.letters;
    }
}

// Past about 308 points the factor no double holds: it is infinite, and the
// lead stays a number.
TEST(FrequencyAnalysis, AVeryLargeLeadHasAnInfiniteFactor) {
    const auto analysis = AnalyseFrequencies(Encrypt(CleanCorpus(), 9));
    EXPECT_EQ(analysis.Best().keyLetter, 'J');
    EXPECT_GT(analysis.lead, 400);
    EXPECT_TRUE(std::isfinite(analysis.lead));
    EXPECT_TRUE(std::isinf(analysis.leadFactor));
    EXPECT_EQ(analysis.certainty, Certainty::Clear);
}

struct EdgeCase {
    const char* what;
    std::string input; // cleaned, then encrypted with key
    int key;           // 0: not encrypted
    std::int64_t letters;
    Certainty certainty;
    char bestKey; // 0: any
};

TEST(FrequencyAnalysis, EdgeCases) {
    const std::string paragraph = CleanCorpus().substr(0, 400);
    std::string tenMegabytes;
    while (tenMegabytes.size() < 10u * 1024 * 1024) {
        tenMegabytes += paragraph;
    }
    const EdgeCase cases[] = {
        {"empty", "", 0, 0, Certainty::TooFewLetters, 'B'},
        {"only marks and blanks", " .,;!? \r\n", 0, 0, Certainty::TooFewLetters, 'B'},
        // The one letter decrypts to German's commonest: E.
        {"one letter", "e", 4, 1, Certainty::TooFewLetters, 'E'},
        {"thirteen letters", "DERZUGNACHHAM", 4, 13, Certainty::TooFewLetters, 0},
        // One letter repeated fits the E of German under one key, but looks
        // like no German text: uncertain, though it has letters enough.
        {"one repeated letter", std::string(200, 'Q'), 0, 200, Certainty::UnlikeGerman, 'M'},
        // X and Y in turn fit D and E best.
        {"two letters in turn", std::string(100, 'X') + std::string(100, 'Y'), 0, 200,
         Certainty::UnlikeGerman, 'U'},
        // German as it stands: key M fits best of those offered, and clearly
        // ahead of N, but the text itself fits better still.
        {"not encrypted",
         "Gr\xFC\xDF"
         "e aus 7 St\xE4"
         "dten",
         0, 24, Certainty::LooksUnencrypted, 'M'},
        // Equal counts give every key the same score: a tie, kept in key order.
        {"every letter equally", "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ", 0, 52,
         Certainty::CloseRunnerUp, 'B'},
        // \xFC is \u00FC -> UE, \xDF is \u00DF -> SZ, 7 -> SIEBEN; the blanks,
        // the dash and the full stop go before anything is counted.
        {"umlauts, sharp s and digits",
         "Gr\xFC\xDF"
         "e aus 7 St\xE4"
         "dten - \xFC"
         "ber \xD6l und Stra\xDF"
         "en.",
         10, 43, Certainty::Clear, 'K'},
        {"10 MB", tenMegabytes, 3, static_cast<std::int64_t>(tenMegabytes.size()), Certainty::Clear,
         'D'},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = workbench::CleanInput(c.input).text;
        if (c.key != 0) {
            text = Encrypt(text, c.key);
        }
        const auto analysis = AnalyseFrequencies(text);
        EXPECT_EQ(analysis.letters, c.letters);
        EXPECT_EQ(analysis.certainty, c.certainty);
        if (c.bestKey != 0) {
            EXPECT_EQ(analysis.Best().keyLetter, c.bestKey);
        }
        // Every key is ranked once, with a score, whatever the text.
        std::array<int, workbench::KeyCount> seen{};
        for (const auto& key : analysis.ranking) {
            ASSERT_GE(key.offset, 1);
            ASSERT_LE(key.offset, 25);
            EXPECT_EQ(key.keyLetter, 'A' + key.offset);
            EXPECT_TRUE(std::isfinite(key.score));
            ++seen[static_cast<std::size_t>(key.offset - 1)];
        }
        for (int count : seen) {
            EXPECT_EQ(count, 1);
        }
    }
}

TEST(FrequencyAnalysis, TiesKeepTheOrderOfTheKeys) {
    workbench::LetterCounts counts{};
    counts.fill(3);
    const auto analysis = workbench::AnalyseCounts(counts);
    for (std::size_t i = 0; i < analysis.ranking.size(); ++i) {
        EXPECT_EQ(analysis.ranking[i].keyLetter, static_cast<char>('B' + i));
    }
    EXPECT_EQ(analysis.lead, 0);
    EXPECT_EQ(analysis.leadFactor, 1);
}

TEST(FrequencyAnalysis, GermanSharesAreAWholeAndEComesFirst) {
    const auto& german = workbench::GermanLetterShares();
    double sum = 0;
    for (double share : german) {
        EXPECT_GT(share, 0);
        sum += share;
    }
    EXPECT_NEAR(sum, 1.0, 1e-9);
    EXPECT_EQ(std::max_element(german.begin(), german.end()) - german.begin(), 'E' - 'A');
}

TEST(FrequencyAnalysis, SharesAndCountsIgnoreAllButCapitals) {
    std::string everyByte;
    for (int b = 0; b < 256; ++b) {
        everyByte += static_cast<char>(b);
    }
    const auto counts = workbench::CountLetters(everyByte);
    for (auto count : counts) {
        EXPECT_EQ(count, 1);
    }
    const auto shares = workbench::SharesOf(counts);
    EXPECT_DOUBLE_EQ(shares[0], 1.0 / 26);
    EXPECT_EQ(workbench::SharesOf({})[4], 0);
}

TEST(FrequencyAnalysis, DecryptedStartShowsTheFirstFortyLetters) {
    const std::string plain = CleanCorpus().substr(0, 60);
    const std::string cipher = Encrypt(plain, 25);
    EXPECT_EQ(workbench::DecryptedStart(cipher, 25), plain.substr(0, 40));
    EXPECT_EQ(workbench::DecryptedStart("IBMMP", 1), "HALLO");
    EXPECT_EQ(workbench::DecryptedStart("", 1), "");
    EXPECT_EQ(workbench::DecryptedStart(cipher, 1, 5).size(), 5u);
}

} // namespace
