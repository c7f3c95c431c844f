// The Caesar shift: moves each of the first cleanLength letters by the offset,
// forwards to encrypt and backwards to decrypt, wrapping within A-Z. The input
// is trusted to be A-Z (cleaning guarantees it); other bytes are shifted by
// the same arithmetic and never make the function fail. Characters behind
// cleanLength are copied unchanged.
#pragma once

#include "workbench/direction.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace workbench {

std::string ShiftText(std::string_view cleanText, std::int32_t cleanLength, std::uint8_t offset,
                      Direction direction);

} // namespace workbench
