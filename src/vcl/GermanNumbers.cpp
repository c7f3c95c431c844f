/*
 * Formats numbers the German way: a dot before each group of three digits counted from the right,
 * then a comma and any fraction.
 */
#include "vcl/GermanNumbers.h"

#include <cstddef>
#include <cstdio>

namespace vcl {
namespace {

std::string WithDots(std::string digits) {
    const std::size_t sign = !digits.empty() && digits.front() == '-' ? 1 : 0;
    // Stops before reaching the sign. Example: "-1234567" has size 8 and sign 1, so dots go in at
    // 5, then at 2, giving "-1.234.567".
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3;
         at > static_cast<std::ptrdiff_t>(sign); at -= 3) {
        digits.insert(static_cast<std::size_t>(at), 1, '.');
    }
    return digits;
}

} // namespace

std::string GroupedDecimal(std::uint64_t value) {
    return WithDots(std::to_string(value));
}

std::string GermanDecimal(double value, int decimals) {
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    const std::string text = buffer;
    const std::size_t point = text.find('.');
    // With 0 decimals, "%.*f" prints no point, so no comma follows.
    const std::string fraction = point == std::string::npos ? "" : "," + text.substr(point + 1);
    return WithDots(text.substr(0, point)) + fraction;
}

} // namespace vcl
