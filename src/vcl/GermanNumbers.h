// Numbers as German readers write them: dots between groups of three
// digits, a decimal comma. What a form shows is a code-page text, and these
// texts are plain ASCII, so they serve every window and the monitor alike.
#pragma once

#include <cstdint>
#include <string>

namespace vcl {

// 1234567 -> "1.234.567"
std::string GroupedDecimal(std::uint64_t value);
// 1234.5, 2 decimals -> "1.234,50"
std::string GermanDecimal(double value, int decimals);

} // namespace vcl
