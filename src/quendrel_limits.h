// How long a working text may be. The lengths are kept in 32-bit counters,
// so a longer input or cleaned text is refused rather than counted wrongly.
// A variable, so that a test can refuse short texts instead of gigabytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

inline std::size_t LongestWorkingText = std::numeric_limits<std::int32_t>::max();
