/*
 * Checks ShiftText(text, cleanLength, offset, direction), which shifts only the first cleanLength
 * bytes and returns the rest unchanged. The Shift helper passes the full size, so most tests shift
 * the whole text. The tests cover wraparound at A and Z, decrypt undoing encrypt, clamping of the
 * length to the text, and the exact arithmetic for every byte and every offset from 0 to 255.
 */
#include "workbench/workbench.h"

#include <gtest/gtest.h>

using workbench::Direction;
using workbench::ShiftText;

namespace {

// Passing the full size as the clean length makes every character shift.
std::string Shift(std::string_view text, int offset, Direction direction) {
    return ShiftText(text, static_cast<std::int32_t>(text.size()),
                     static_cast<std::uint8_t>(offset), direction);
}

struct ShiftCase {
    std::string in;
    int offset;
    Direction direction;
    std::string out;
};

TEST(ShiftText, MovesLettersAndWrapsAtTheEnds) {
    const ShiftCase cases[] = {
        {"HALLO", 1, Direction::Encrypt, "IBMMP"},
        {"XYZ", 1, Direction::Encrypt, "YZA"},
        {"IBMMP", 1, Direction::Decrypt, "HALLO"},
        {"ABC", 1, Direction::Decrypt, "ZAB"},
        {"A", 25, Direction::Encrypt, "Z"},
        {"Z", 25, Direction::Encrypt, "Y"},
        {"Z", 25, Direction::Decrypt, "A"},
        {"HALLOWELT", 1, Direction::Encrypt, "IBMMPXFMU"},
        {"", 7, Direction::Encrypt, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Shift(c.in, c.offset, c.direction), c.out)
            << c.in << " by " << c.offset << (c.direction == Direction::Encrypt ? " enc" : " dec");
    }
}

TEST(ShiftText, DecryptUndoesEncryptForEveryOffset) {
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZTHEQUICKBROWNFOX";
    for (int k = 1; k <= 25; ++k) {
        const auto cipher = Shift(alphabet, k, Direction::Encrypt);
        // Any offset from 1 to 25 moves every letter, so the cipher must differ.
        EXPECT_NE(cipher, alphabet) << k;
        EXPECT_EQ(Shift(cipher, k, Direction::Decrypt), alphabet) << k;
        for (char c : cipher) {
            EXPECT_TRUE(c >= 'A' && c <= 'Z') << k;
        }
    }
}

TEST(ShiftText, ShiftsOnlyTheFirstCleanLengthCharacters) {
    // Only A and B shift, to B and C; "CD" is left as it is.
    EXPECT_EQ(ShiftText("ABCD", 2, 1, Direction::Encrypt), "BCCD");
    EXPECT_EQ(ShiftText("ABCD", 0, 1, Direction::Encrypt), "ABCD");
    // Before any cleaning there is nothing to shift.
    EXPECT_EQ(ShiftText("", 0, 1, Direction::Encrypt), "");
    // A length that does not fit the text is held to it rather than read past it.
    EXPECT_EQ(ShiftText("AB", 99, 1, Direction::Encrypt), "BC");
    EXPECT_EQ(ShiftText("AB", -5, 1, Direction::Encrypt), "AB");
}

// Bytes other than A-Z never come from cleaning, but they are still shifted
// by the whole-number arithmetic: the sum or difference is tested before it
// is taken as a byte.
TEST(ShiftText, AnyByteAndOffsetFollowsTheWholeNumberArithmetic) {
    std::string all(256, '\0');
    for (int c = 0; c < 256; ++c) {
        all[static_cast<std::size_t>(c)] = static_cast<char>(c);
    }
    for (int k = 0; k < 256; ++k) {
        for (auto d : {Direction::Encrypt, Direction::Decrypt}) {
            const std::string shifted = Shift(all, k, d);
            ASSERT_EQ(shifted.size(), all.size());
            for (int c = 0; c < 256; ++c) {
                // Reference computation with a single wrap by 26. For example, encrypting byte 200
                // by 0 gives 200, which is above 'Z', so the result is 174. Decrypting byte 0 by 1
                // gives -1, which becomes 25.
                int v = d == Direction::Encrypt ? c + k : c - k;
                if (d == Direction::Encrypt && v > 'Z') {
                    v -= 26;
                }
                if (d == Direction::Decrypt && v < 'A') {
                    v += 26;
                }
                // Both sides are compared as unsigned char, so a negative v such as -229 compares
                // as its byte value, 27.
                ASSERT_EQ(static_cast<unsigned char>(shifted[static_cast<std::size_t>(c)]),
                          static_cast<unsigned char>(v))
                    << "byte " << c << " by " << k << (d == Direction::Encrypt ? " enc" : " dec");
            }
        }
    }
}

} // namespace
