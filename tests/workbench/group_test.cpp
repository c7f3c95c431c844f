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
        EXPECT_EQ(GroupInFives(text), grouped) << "grouping again gives the same";
        if (!text.empty()) {
            EXPECT_NE(grouped.back(), ' ');
        }
        std::erase(grouped, ' ');
        EXPECT_EQ(grouped, text);
        text += static_cast<char>('A' + n % 26);
    }
}

} // namespace
