// A literal, slow version of the cleaning passes: one working string edited
// in place, positions counted from 1, exactly as the passes are described.
// The fast cleaning is checked against it; it is not used by the program.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace oracle {

struct LiteralPass {
    std::string text;
    std::int32_t cleanLength;
};

struct LiteralRun {
    std::string text;
    std::int32_t inputLength = 0;
    std::int32_t cleanLength = 0;
    std::vector<LiteralPass> passes; // filled only when asked for
};

LiteralRun LiteralClean(std::string_view input, bool recordPasses = true);

} // namespace oracle
