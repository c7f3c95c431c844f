// The analysis measured on German text nobody here wrote: the German fortune
// cookies of Debian's package fortunes-de (GPL-2+, installed by
// scripts/install-deps.sh test and read where the package puts them). Every
// file there but zitate is the half the rules and the German shares were
// derived on; zitate, quotations by many authors and two thirds of the
// letters, is kept apart to check them on. Each half is cleaned as the
// program cleans, cut into disjoint windows of a length, and every window is
// encrypted with a key drawn for it.
#include "workbench/workbench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using workbench::Certainty;

const fs::path FortunesDir = QUENDREL_FORTUNES_DE_DIR;
const std::string CheckFile = "zitate";

// Pictures, half English, and shell commands in a chat: not German prose.
bool NotProse(const std::string& name) {
    return name == "asciiart" || name == "translations" || name == "channel-debian.fortunes";
}

// UTF-8 as the window's edge hands it on: a code point up to U+00FF as its
// byte, any other as '?'. The cleaning removes both kinds alike unless they
// are umlauts or sharp s, which all lie below U+0100.
std::string Windows1252(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (length == 2 && i + 1 < utf8.size() && lead < 0xC4) {
            out += static_cast<char>(((lead & 0x1F) << 6) |
                                     (static_cast<unsigned char>(utf8[i + 1]) & 0x3F));
        } else {
            out += length == 1 ? utf8[i] : '?';
        }
        i += length;
    }
    return out;
}

enum class Half { Derive, Check };

// The cleaned letters of each file of the half, in the order of their names.
const std::vector<std::string>& Fortunes(Half half) {
    static const std::array<std::vector<std::string>, 2> halves = [] {
        std::vector<fs::path> files;
        if (fs::is_directory(FortunesDir)) {
            for (const auto& entry : fs::directory_iterator(FortunesDir)) {
                const std::string name = entry.path().filename().string();
                // The .u8 links and .dat indexes name no further text.
                if (entry.is_regular_file() && !entry.is_symlink() && !NotProse(name) &&
                    name.find('.') == std::string::npos) {
                    files.push_back(entry.path());
                }
            }
        }
        std::sort(files.begin(), files.end());
        std::array<std::vector<std::string>, 2> result;
        for (const fs::path& file : files) {
            std::ifstream in(file, std::ios::binary);
            std::stringstream utf8;
            utf8 << in.rdbuf();
            const bool check = file.filename() == CheckFile;
            result[check ? 1 : 0].push_back(workbench::CleanInput(Windows1252(utf8.str())).text);
        }
        return result;
    }();
    return halves[half == Half::Check ? 1 : 0];
}

class OutsideText : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(Fortunes(Half::Derive).empty())
            << "no German fortune cookies in " << FortunesDir
            << ": install them with scripts/install-deps.sh test (package fortunes-de)";
        ASSERT_EQ(Fortunes(Half::Check).size(), 1u) << CheckFile << " missing";
    }
};

// The score the analysis had before: the chi-squared distance of the
// decrypted counts from German, kept to show why it was replaced.
int ChiSquaredBest(const workbench::LetterCounts& cipherCounts, std::int64_t letters) {
    const auto& german = workbench::GermanLetterShares();
    int best = 0;
    double bestScore = 0;
    for (int offset = 1; offset <= workbench::KeyCount; ++offset) {
        double score = 0;
        for (int plain = 0; plain < workbench::AlphabetLetters; ++plain) {
            const double expected =
                static_cast<double>(letters) * german[static_cast<std::size_t>(plain)];
            const double observed = static_cast<double>(cipherCounts[static_cast<std::size_t>(
                (plain + offset) % workbench::AlphabetLetters)]);
            score += (observed - expected) * (observed - expected) / expected;
        }
        if (best == 0 || score < bestScore) {
            best = offset;
            bestScore = score;
        }
    }
    return best;
}

struct Figures {
    int windows = 0;
    int right = 0;           // the proposed key is the one used
    int rightChiSquared = 0; // the same, ranked by chi-squared
    int clear = 0;           // called clear
    int clearWrong = 0;      // called clear with a wrong key
    int leadEnough = 0;      // a lead as large as the length needs
    double largestWrongLead = 0;

    double Share(int count) const { return 100.0 * count / windows; }
    // Of the verdicts called clear, the part that named a wrong key.
    double WrongOfClear() const { return clear == 0 ? 0 : 100.0 * clearWrong / clear; }
};

Figures Measure(Half half, std::size_t length, bool withChiSquared) {
    // One key per window, drawn the same way on every run and every system.
    std::mt19937 draw(static_cast<std::uint32_t>(length * 2 + (half == Half::Check ? 1 : 0)));
    Figures figures;
    for (const std::string& letters : Fortunes(half)) {
        for (std::size_t start = 0; start + length <= letters.size(); start += length) {
            const int key = static_cast<int>(draw() % workbench::KeyCount) + 1;
            const std::string cipher = workbench::ShiftText(
                std::string_view(letters).substr(start, length), static_cast<std::int32_t>(length),
                static_cast<std::uint8_t>(key), workbench::Direction::Encrypt);
            const auto counts = workbench::CountLetters(cipher);
            const auto analysis = workbench::AnalyseCounts(counts);
            const bool right = analysis.Best().offset == key;
            ++figures.windows;
            figures.right += right ? 1 : 0;
            if (withChiSquared) {
                figures.rightChiSquared +=
                    ChiSquaredBest(counts, static_cast<std::int64_t>(length)) == key ? 1 : 0;
            }
            if (!analysis.Uncertain()) {
                ++figures.clear;
                figures.clearWrong += right ? 0 : 1;
            }
            figures.leadEnough += analysis.lead >= analysis.leadNeeded ? 1 : 0;
            if (!right) {
                figures.largestWrongLead = std::max(figures.largestWrongLead, analysis.lead);
            }
        }
    }
    return figures;
}

// The shares the window shows as German's are the counts of the derive half,
// letter by letter: a recount pins all 26 to their source.
TEST_F(OutsideText, GermanSharesAreTheLettersOfTheDeriveHalf) {
    workbench::LetterCounts counted{};
    for (const std::string& letters : Fortunes(Half::Derive)) {
        const auto counts = workbench::CountLetters(letters);
        for (std::size_t i = 0; i < counted.size(); ++i) {
            counted[i] += counts[i];
        }
    }
    for (std::size_t i = 0; i < counted.size(); ++i) {
        EXPECT_EQ(workbench::GermanReferenceCounts()[i], counted[i]) << static_cast<char>('A' + i);
    }
}

// How the rules were derived: at every length from the fewest letters to 30
// (where nearly every window is clear), the wrong keys among the clear
// verdicts stay at 0.5 % or less on the derive half, and the fewest letters
// are the shortest length at which at least half the windows are called
// clear.
TEST_F(OutsideText, RulesHoldOnTheHalfTheyWereDerivedOn) {
    const auto fewest = static_cast<std::size_t>(workbench::FewestLettersForAGuess);
    std::printf("letters  lead needed  largest wrong lead  clear %%  wrong of clear %%\n");
    for (std::size_t length = fewest - 1; length <= 30; ++length) {
        SCOPED_TRACE(std::to_string(length) + " letters");
        const Figures f = Measure(Half::Derive, length, false);
        std::printf("%7zu  %11.2f  %18.2f  %7.1f  %16.2f\n", length,
                    workbench::LeadNeeded(static_cast<std::int64_t>(length)), f.largestWrongLead,
                    f.Share(f.clear), f.WrongOfClear());
        if (length < fewest) {
            EXPECT_EQ(f.clear, 0);
            // Even with the lead this length would need, fewer than half
            // would be clear: a guess not worth offering.
            EXPECT_LT(f.Share(f.leadEnough), 50.0);
            continue;
        }
        EXPECT_LE(f.WrongOfClear(), 0.5);
        if (length == fewest) {
            EXPECT_GE(f.Share(f.clear), 50.0);
        }
    }
}

// The figures per length on both halves, with the goals a learner's trust
// rests on (a clear verdict wrong in at most 1 % of the windows, the right
// key for 99 % of 100 letters and all of 300) and, as floors under them, the
// figures as measured, so that any drop fails.
TEST_F(OutsideText, FiguresPerLength) {
    struct Floor {
        std::size_t length;
        // Per cent of the windows: the right key proposed and called clear
        // at least, and of the clear verdicts wrong at most; for the derive
        // half and the check half.
        double right[2], clear[2], wrongOfClear[2];
    };
    const Floor floors[] = {
        {20, {98.2, 98.7}, {95.1, 96.0}, {0.4, 0.3}},
        {30, {99.7, 99.8}, {99.4, 99.6}, {0.1, 0.05}},
        {50, {99.9, 99.9}, {99.9, 99.9}, {0.05, 0.05}},
        {100, {100, 100}, {100, 100}, {0, 0}},
        {300, {100, 100}, {100, 100}, {0, 0}},
    };
    for (const Floor& floor : floors) {
        // The goals, which the floors must keep to.
        for (int half = 0; half < 2; ++half) {
            ASSERT_LE(floor.wrongOfClear[half], 1.0);
            ASSERT_GE(floor.right[half], floor.length >= 300 ? 100 : floor.length >= 100 ? 99 : 0);
        }
    }
    std::printf("half    letters  windows  right key %%  (chi-squared)  clear %%  wrong of clear %%"
                "  clear and wrong %%\n");
    for (const Floor& floor : floors) {
        for (const Half half : {Half::Derive, Half::Check}) {
            const bool check = half == Half::Check;
            SCOPED_TRACE(std::string(check ? "check" : "derive") + " half, " +
                         std::to_string(floor.length) + " letters");
            const Figures f = Measure(half, floor.length, true);
            std::printf("%-6s  %7zu  %7d  %11.2f  %13.2f  %7.2f  %16.2f  %17.2f\n",
                        check ? "check" : "derive", floor.length, f.windows, f.Share(f.right),
                        f.Share(f.rightChiSquared), f.Share(f.clear), f.WrongOfClear(),
                        f.Share(f.clearWrong));
            const int i = check ? 1 : 0;
            EXPECT_GE(f.Share(f.right), floor.right[i]);
            EXPECT_GE(f.Share(f.clear), floor.clear[i]);
            EXPECT_LE(f.WrongOfClear(), floor.wrongOfClear[i]);
            // The score kept ranks at least as well as chi-squared would.
            EXPECT_GE(f.right, f.rightChiSquared);
        }
    }
}

} // namespace
