// The fast cleaning against the literal passes, over many random short texts.
#include "literal_clean.h"
#include "workbench/workbench.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Bytes worth drawing often: the ones each rule of cleaning treats specially
// and their neighbours on either side of a range.
const std::vector<unsigned char> InterestingBytes = {
    ' ',  '\r', '\n', '0', '5', '7', '9',  0xC4, 0xE4, 0xD6, 0xF6, 0xDC,
    0xFC, 0xDF, 0xE9, '.', ',', '!', '\'', 47,   58,   64,   91,   96,
    123,  255,  'a',  'z', 'A', 'Z', 0,    0xA0, 0x80, 0x81};

std::string RandomText(std::mt19937& rng) {
    std::uniform_int_distribution<int> length(0, 24);
    std::uniform_int_distribution<int> anyByte(0, 255);
    std::uniform_int_distribution<std::size_t> pick(0, InterestingBytes.size() - 1);
    std::bernoulli_distribution interesting(0.7);
    std::string text(static_cast<std::size_t>(length(rng)), '\0');
    for (char& c : text) {
        c = static_cast<char>(interesting(rng) ? InterestingBytes[pick(rng)] : anyByte(rng));
    }
    return text;
}

// Runs the workbench cleaning with an observer and records each pass as head followed by tail,
// with its clean length. It compares the final text, both lengths and every pass with the literal
// oracle, then runs once more without an observer to check that leaving the observer out changes
// nothing.
void ExpectSameRun(const std::string& input) {
    SCOPED_TRACE(testing::PrintToString(input));
    const oracle::LiteralRun expected = oracle::LiteralClean(input);

    std::vector<oracle::LiteralPass> passes;
    const auto result = workbench::CleanInput(input, [&](const workbench::CleanProgress& p) {
        passes.push_back({std::string(p.head) + std::string(p.tail), p.cleanLength});
    });
    EXPECT_EQ(result.text, expected.text);
    EXPECT_EQ(result.inputLength, expected.inputLength);
    EXPECT_EQ(result.cleanLength, expected.cleanLength);
    // An assert, so a differing pass count stops here before the loop indexes past the shorter
    // vector.
    ASSERT_EQ(passes.size(), expected.passes.size());
    for (std::size_t i = 0; i < passes.size(); ++i) {
        EXPECT_EQ(passes[i].text, expected.passes[i].text) << "pass " << i;
        EXPECT_EQ(passes[i].cleanLength, expected.passes[i].cleanLength) << "pass " << i;
    }
    EXPECT_EQ(workbench::CleanInput(input).text, expected.text) << "without observer";
}

TEST(CleanDifference, AgreesWithTheLiteralPassesOnRandomTexts) {
    // A fixed seed gives the same 5000 texts on every run, so a reported counterexample
    // reproduces.
    std::mt19937 rng(20261215);
    for (int n = 0; n < 5000; ++n) {
        ExpectSameRun(RandomText(rng));
        if (testing::Test::HasFailure()) {
            return; // one counterexample is enough to read
        }
    }
}

// Tries all 65,536 two-byte inputs but compares only the text and the clean length. Asserts stop
// at the first differing pair and print its two byte values.
TEST(CleanDifference, AgreesOnEveryPairOfBytes) {
    std::string pair(2, '\0');
    for (int a = 0; a < 256; ++a) {
        for (int b = 0; b < 256; ++b) {
            pair[0] = static_cast<char>(a);
            pair[1] = static_cast<char>(b);
            const auto expected = oracle::LiteralClean(pair, false);
            // The empty observer still makes the observed path run.
            const auto result = workbench::CleanInput(pair, [](const workbench::CleanProgress&) {});
            ASSERT_EQ(result.text, expected.text) << a << " " << b;
            ASSERT_EQ(result.cleanLength, expected.cleanLength) << a << " " << b;
        }
    }
}

} // namespace
