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

// The score as the lesson states it: decrypt the whole text, count its
// letters, and add up (observed - expected)^2 / expected over A-Z.
double LiteralScore(std::string_view cipher, int offset) {
    const std::string plain =
        workbench::ShiftText(cipher, static_cast<std::int32_t>(cipher.size()),
                             static_cast<std::uint8_t>(offset), Direction::Decrypt);
    double score = 0;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const double observed = static_cast<double>(std::count(plain.begin(), plain.end(), letter));
        const double expected =
            static_cast<double>(plain.size()) *
            workbench::GermanLetterShares()[static_cast<std::size_t>(letter - 'A')];
        score += (observed - expected) * (observed - expected) / expected;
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
    EXPECT_DOUBLE_EQ(analysis.lead, analysis.ranking[1].score - analysis.ranking[0].score);
    EXPECT_DOUBLE_EQ(analysis.leadFactor, analysis.ranking[1].score / analysis.ranking[0].score);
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
        {"one letter", "e", 4, 1, Certainty::TooFewLetters, 0},
        {"nineteen letters", "DERZUGNACHHAMBURGHA", 4, 19, Certainty::TooFewLetters, 0},
        // One letter repeated fits the E of German under one key, but looks
        // like no German text: uncertain, though it has letters enough.
        {"one repeated letter", std::string(200, 'Q'), 0, 200, Certainty::UnlikeGerman, 'M'},
        {"two letters in turn", std::string(100, 'X') + std::string(100, 'Y'), 0, 200,
         Certainty::UnlikeGerman, 0},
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
