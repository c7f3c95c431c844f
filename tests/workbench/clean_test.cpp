/*
 * Checks that CleanInput turns bytes into the capitals A-Z. Per these expectations, digits become
 * German words, umlauts become two letters, sharp s becomes SZ, and blanks, punctuation, line
 * breaks, NUL and other high bytes are dropped. A parameterised table checks the final text and
 * both lengths, with and without an observer. The CleanPasses tests collect every observer call
 * through PassesOf and compare the sequence of working texts and clean lengths, including that
 * only the final call is marked last. A last test runs every single byte value.
 */
#include "workbench/workbench.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using workbench::CleanInput;
using workbench::CleanProgress;

namespace {

// One observed pass: the working text joined from head and tail, and the clean length at that
// moment. The defaulted equality lets whole vectors of passes be compared in one EXPECT_EQ.
struct Pass {
    std::string text;
    std::int32_t cleanLength;
    bool operator==(const Pass&) const = default;
};

// Also checks that the pass marked last is the final one, and only it: a
// display that records its passes leans on that mark.
std::vector<Pass> PassesOf(std::string_view input) {
    std::vector<Pass> passes;
    std::vector<bool> marked;
    // The progress reports the working text in two pieces, so the pieces are joined to compare
    // against one expected string.
    CleanInput(input, [&](const CleanProgress& p) {
        passes.push_back({std::string(p.head) + std::string(p.tail), p.cleanLength});
        marked.push_back(p.last);
    });
    // With n passes only index n-1 may be marked last. With no passes the loop does not run and
    // nothing is checked.
    for (std::size_t i = 0; i < marked.size(); ++i) {
        EXPECT_EQ(marked[i], i + 1 == marked.size())
            << "pass " << i + 1 << " of \"" << input << '"';
    }
    return passes;
}

struct CleanCase {
    const char* name;
    std::string input;
    std::string cleaned;
    // Prints only the case name, so a failing parameter is shown by its name rather than by raw
    // bytes.
    friend void PrintTo(const CleanCase& c, std::ostream* os) { *os << c.name; }
};

class CleanTable : public testing::TestWithParam<CleanCase> {};

TEST_P(CleanTable, GivesTheCleanedTextWithBothLengths) {
    const CleanCase& c = GetParam();
    // Both overloads run on the same input and must give the same text and lengths.
    for (bool observed : {false, true}) {
        SCOPED_TRACE(observed ? "with observer" : "without observer");
        const auto result =
            observed ? CleanInput(c.input, [](const CleanProgress&) {}) : CleanInput(c.input);
        EXPECT_EQ(result.text, c.cleaned);
        // inputLength counts every raw byte, removed ones too; for "x." it is 2 while the clean
        // length is 1.
        EXPECT_EQ(result.inputLength, static_cast<std::int32_t>(c.input.size()));
        EXPECT_EQ(result.cleanLength, static_cast<std::int32_t>(c.cleaned.size()));
    }
}

// The sharp-s input is split after the escape because "\xDFe" would read the e as another hex
// digit. The NUL case uses an explicit length so the embedded zero byte is kept. Each test
// instance is named after the case's name field.
INSTANTIATE_TEST_SUITE_P(
    Cases, CleanTable,
    testing::Values(
        CleanCase{"umlautAndDigits", "\xC4pfel 12!", "AEPFELEINSZWEI"},
        CleanCase{"sharpSIsSZ",
                  "stra\xDF"
                  "e",
                  "STRASZE"},
        CleanCase{"digitMovedUpIsReplaced", "a 7", "ASIEBEN"},
        CleanCase{"trailingPunctuation", "x.", "X"}, CleanCase{"lineBreak", "ab\r\ncd", "ABCD"},
        CleanCase{"accentedLetterRemoved", "caf\xE9", "CAF"},
        CleanCase{"allDigits", "0815", "NULLACHTEINSFUENF"},
        CleanCase{"everyDigit", "0123456789", "NULLEINSZWEIDREIVIERFUENFSECHSSIEBENACHTNEUN"},
        CleanCase{"allUmlautsBothCases", "\xC4\xD6\xDC\xE4\xF6\xFC\xDF", "AEOEUEAEOEUESZ"},
        CleanCase{"onlyPunctuation", "...!", ""}, CleanCase{"empty", "", ""},
        CleanCase{"helloWorld", "Hallo Welt", "HALLOWELT"},
        CleanCase{"nulAndHighBytes", std::string("a\0b\xFF\x80\x9F", 6), "AB"},
        CleanCase{"removalsBeforeDigits", "  5..6", "FUENFSECHS"},
        CleanCase{"apostropheAndDoubleBlank", "Ritter's  Schwert", "RITTERSSCHWERT"}),
    [](const auto& info) { return std::string(info.param.name); });

// The clean length is not simply the text length: for "a 7" it moves 1, 6, 7 while the text is 3,
// then 7, then 7 bytes long.
TEST(CleanPasses, ReportTheWorkingTextAndLengthAfterEveryPass) {
    // The blank goes, and the digit that moved up is replaced in the same
    // pass; one more pass then steps over the word's last letter.
    EXPECT_EQ(PassesOf("a 7"), (std::vector<Pass>{{"A 7", 1}, {"ASIEBEN", 6}, {"ASIEBEN", 7}}));
    // A replacement without a removal steps past the word at once.
    EXPECT_EQ(PassesOf("5x"), (std::vector<Pass>{{"FUENFx", 5}, {"FUENFX", 6}}));
    // Removals do not advance the position.
    EXPECT_EQ(PassesOf(".a."), (std::vector<Pass>{{"a.", 0}, {"A.", 1}, {"A", 1}}));
}

TEST(CleanPasses, EndWithLengthZeroWhenEverythingIsRemoved) {
    // Each of the three removals is its own pass, and the last pass still reports the empty text
    // with length 0.
    EXPECT_EQ(PassesOf("..!"), (std::vector<Pass>{{".!", 0}, {"!", 0}, {"", 0}}));
    const auto result = CleanInput("...!");
    EXPECT_TRUE(result.text.empty());
    EXPECT_EQ(result.cleanLength, 0);
}

TEST(CleanPasses, NoPassRunsOnAnEmptyText) {
    // No callback happens at all, so there is no pass to mark last.
    EXPECT_TRUE(PassesOf("").empty());
}

TEST(CleanPasses, LastPassAlwaysReportsTheFinalText) {
    const std::pair<std::string, std::string> cases[] = {
        {"Hallo Welt", "HALLOWELT"},
        {"a 7", "ASIEBEN"},
        {"\xE4\xF6\xFC 1 2", "AEOEUEEINSZWEI"},
        {"x.", "X"},
    };
    for (const auto& [input, cleaned] : cases) {
        const auto passes = PassesOf(input);
        // An assert, because calling back() on an empty vector is undefined.
        ASSERT_FALSE(passes.empty()) << input;
        EXPECT_EQ(passes.back().text, cleaned) << input;
        EXPECT_EQ(passes.back().cleanLength, static_cast<std::int32_t>(cleaned.size())) << input;
        // The unobserved run must give the same text and length as the last observed pass.
        const auto result = CleanInput(input);
        EXPECT_EQ(result.text, cleaned) << input;
        EXPECT_EQ(result.cleanLength, static_cast<std::int32_t>(cleaned.size())) << input;
    }
}

TEST(CleanInputBytes, EveryByteValueAloneIsKeptReplacedOrRemoved) {
    for (int c = 0; c < 256; ++c) {
        const std::string input(1, static_cast<char>(c));
        const auto result = CleanInput(input);
        // Whatever a byte turns into, only capitals may come out; bytes that vanish give an empty
        // text, which passes trivially.
        for (char out : result.text) {
            EXPECT_TRUE(out >= 'A' && out <= 'Z') << "byte " << c;
        }
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (letter) {
            // Clearing bit 0x20 upper-cases an ASCII letter, for example 'a' (0x61) becomes 'A'
            // (0x41), and leaves a capital unchanged.
            EXPECT_EQ(result.text, std::string(1, static_cast<char>(c & ~0x20))) << c;
        }
    }
}

} // namespace
