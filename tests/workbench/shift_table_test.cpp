/*
 * Checks FillShiftTable. column0 is always the plain alphabet, and column1 is that alphabet
 * shifted by the offset in the given direction. The two headers swap with the direction. The last
 * test ties the table to ShiftText for every offset from 1 to 25 in both directions, so the table
 * and the shift cannot drift apart.
 */
#include "workbench/workbench.h"

#include <gtest/gtest.h>

using workbench::Direction;
using workbench::FillShiftTable;

namespace {

TEST(ShiftTable, HeadersFollowTheDirection) {
    EXPECT_EQ(FillShiftTable(1, Direction::Encrypt).headers,
              (std::array<std::string, 2>{"Plain", "Cipher"}));
    EXPECT_EQ(FillShiftTable(1, Direction::Decrypt).headers,
              (std::array<std::string, 2>{"Cipher", "Plain"}));
}

TEST(ShiftTable, ColumnsForTheStartKeyAndTheLimits) {
    struct Case {
        int offset;
        Direction direction;
        std::string column1;
    } const cases[] = {
        {1, Direction::Encrypt, "BCDEFGHIJKLMNOPQRSTUVWXYZA"},
        {1, Direction::Decrypt, "ZABCDEFGHIJKLMNOPQRSTUVWXY"},
        {25, Direction::Encrypt, "ZABCDEFGHIJKLMNOPQRSTUVWXY"},
        {25, Direction::Decrypt, "BCDEFGHIJKLMNOPQRSTUVWXYZA"},
    };
    for (const auto& c : cases) {
        const auto table = FillShiftTable(static_cast<std::uint8_t>(c.offset), c.direction);
        EXPECT_EQ(table.column0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        EXPECT_EQ(table.column1, c.column1) << c.offset;
    }
}

TEST(ShiftTable, AgreesWithTheShiftForEveryLetterOffsetAndDirection) {
    for (int k = 1; k <= 25; ++k) {
        for (auto d : {Direction::Encrypt, Direction::Decrypt}) {
            const auto table = FillShiftTable(static_cast<std::uint8_t>(k), d);
            // A clean length of 26 makes ShiftText shift the whole of column0.
            EXPECT_EQ(workbench::ShiftText(table.column0, 26, static_cast<std::uint8_t>(k), d),
                      table.column1)
                << k;
        }
    }
}

} // namespace
