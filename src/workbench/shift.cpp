#include "workbench/shift.h"

#include <algorithm>
#include <cstddef>

namespace workbench {

std::string ShiftText(std::string_view cleanText, std::int32_t cleanLength, std::uint8_t offset,
                      Direction direction) {
    std::string outputText(cleanText);
    // A length that does not fit the text is held to it, never read past it.
    const auto count =
        static_cast<std::size_t>(std::clamp<std::int64_t>(cleanLength, 0, cleanText.size()));
    const int k = offset;

    // The sum and difference are whole numbers, so the wrap test sees their
    // true value before the result is taken as a character again.
    for (std::size_t i = 0; i < count; ++i) {
        const int c = static_cast<unsigned char>(outputText[i]);
        int v = 0;
        if (direction == Direction::Encrypt) {
            v = c + k;
            if (v > 'Z') {
                v = v - 26;
            }
        } else {
            v = c - k;
            if (v < 'A') {
                v = v + 26;
            }
        }
        outputText[i] = static_cast<char>(v);
    }
    return outputText;
}

} // namespace workbench
