#include "workbench/shift.h"

#include <algorithm>
#include <array>

namespace workbench {
namespace {

// The arithmetic runs on whole numbers so the wrap tests see the true sum
// and difference; only the final code is taken as a byte.
unsigned char ShiftedCode(int c, int k, Direction direction) {
    int v = 0;
    if (direction == Direction::Encrypt) {
        v = c + k;
        if (v > 'Z') {
            v -= 26;
        }
    } else {
        v = c - k;
        if (v < 'A') {
            v += 26;
        }
    }
    return static_cast<unsigned char>(v);
}

} // namespace

std::string ShiftText(std::string_view cleanText, std::int32_t cleanLength, std::uint8_t offset,
                      Direction direction) {
    std::array<unsigned char, 256> image{};
    for (int c = 0; c < 256; ++c) {
        image[c] = ShiftedCode(c, offset, direction);
    }
    std::string out(cleanText);
    const auto count = static_cast<std::size_t>(std::clamp<std::int64_t>(cleanLength, 0, out.size()));
    std::transform(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(count), out.begin(),
                   [&](char c) { return static_cast<char>(image[static_cast<unsigned char>(c)]); });
    return out;
}

} // namespace workbench
