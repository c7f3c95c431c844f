// Numbers as the windows and the monitor write them for German readers.
#include "vcl/GermanNumbers.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Integers are grouped by threes with dots, up to the largest 64-bit unsigned value. Decimals use
// a comma and are rounded to the given count: 999.96 to one place carries into a new group, giving
// "1.000,0", and a minus sign stands before the groups.
TEST(GermanNumbers, DotsBetweenThousandsAndACommaBeforeTheDecimals) {
    EXPECT_EQ(vcl::GroupedDecimal(0), "0");
    EXPECT_EQ(vcl::GroupedDecimal(999), "999");
    EXPECT_EQ(vcl::GroupedDecimal(1000), "1.000");
    EXPECT_EQ(vcl::GroupedDecimal(2147483647), "2.147.483.647");
    EXPECT_EQ(vcl::GroupedDecimal(18446744073709551615u), "18.446.744.073.709.551.615");
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    const std::vector<Case> cases = {
        {0, 0, "0"},
        {7.25, 2, "7,25"},
        {12.345, 1, "12,3"},
        {1234.5, 2, "1.234,50"},
        {999.96, 1, "1.000,0"},
        {-1234.5, 1, "-1.234,5"},
        {-12.5, 1, "-12,5"},
        {-123, 0, "-123"},
        {1e6, 0, "1.000.000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vcl::GermanDecimal(c.value, c.decimals), c.text) << c.value;
    }
}

} // namespace
