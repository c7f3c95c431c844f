/*
 * Checks that GroupInFives inserts a blank after each full block of five characters, except after
 * the final block. A table covers the edge lengths, and a loop over lengths 0 to 39 checks blank
 * positions, total size and that erasing the blanks restores the input.
 */
#include "workbench/workbench.h"

#include <gtest/gtest.h>

#include <algorithm>

using workbench::GroupInFives;

namespace {

TEST(GroupInFives, PutsABlankAfterEveryFiveButNeverAtTheEnd) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"A", "A"},
        {"ABCDE", "ABCDE"},
        {"ABCDEF", "ABCDE F"},
        {"ABCDEFGHIJ", "ABCDE FGHIJ"},
        {"ABCDEFGHIJK", "ABCDE FGHIJ K"},
        {"IBMMPXFMU", "IBMMP XFMU"},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(GroupInFives(in), out) << in;
    }
}

TEST(GroupInFives, RemovingTheBlanksGivesTheTextBackForEveryLength) {
    std::string text;
    for (int n = 0; n < 40; ++n) {
        auto grouped = GroupInFives(text);
        // Every sixth character is a blank, and no other; none at the end.
        const std::size_t blanks = text.empty() ? 0 : (text.size() - 1) / 5;
        ASSERT_EQ(grouped.size(), text.size() + blanks) << n;
        for (std::size_t i = 0; i < grouped.size(); ++i) {
            // Blanks sit at indices 5, 11, 17 and so on, which is where i % 6 == 5.
            EXPECT_EQ(grouped[i] == ' ', i % 6 == 5) << n << " at " << i;
        }
        std::erase(grouped, ' ');
        EXPECT_EQ(grouped, text);
        // Growing by one letter each round covers every length from 0 to 39.
        text += static_cast<char>('A' + n % 26);
    }
}

} // namespace
