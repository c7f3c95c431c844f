// Compares long texts without printing them whole: on a difference it names
// both lengths and the first place where they part.
#pragma once

#include <gtest/gtest.h>

#include <string>

inline ::testing::AssertionResult SameText(const std::string& shown, const std::string& expected) {
    if (shown == expected) {
        return ::testing::AssertionSuccess();
    }
    std::size_t at = 0;
    while (at < shown.size() && at < expected.size() && shown[at] == expected[at]) {
        ++at;
    }
    return ::testing::AssertionFailure()
           << "lengths " << shown.size() << " and " << expected.size() << ", first difference at "
           << at << ": '" << shown.substr(at, 20) << "' instead of '" << expected.substr(at, 20)
           << "'";
}
