// Cleaning turns free text into the capital letters A-Z alone: a-z are
// upper-cased, the umlauts and sharp s are spelt out with two letters, every
// digit becomes its German number word, and everything else is removed.
//
// The cleaning runs in passes over a working text, one examined position per
// pass, and an observer may watch every pass. The working text is handed to
// the observer as two views, so that watching costs nothing per pass beyond
// the call. Every byte value is valid input. The function does not show
// anything or warn about an empty result: that is the caller's business.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace workbench {

// The working text after one pass is head followed by tail; cleanLength is the
// number of characters dealt with so far; last is true for the pass that ends
// the run. The views die with the call.
struct CleanProgress {
    std::string_view head;
    std::string_view tail;
    std::int32_t cleanLength;
    bool last;
};

using CleanObserver = std::function<void(const CleanProgress&)>;

struct CleanResult {
    std::string text;
    std::int32_t inputLength = 0;
    std::int32_t cleanLength = 0;
};

CleanResult CleanInput(std::string_view text, const CleanObserver& onPass = {});

} // namespace workbench
