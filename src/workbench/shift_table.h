// The substitution alphabet that the window shows beside the input: for each
// letter A-Z (column 0) the letter it becomes (column 1) under an offset and a
// direction, and the two column headers. In the decrypt direction column 0
// holds the cipher letter and column 1 the plain one, so the headers swap.
#pragma once

#include "workbench/direction.h"

#include <array>
#include <cstdint>
#include <string>

namespace workbench {

inline constexpr int ShiftTableRows = 26;

struct ShiftTable {
    std::array<std::string, 2> headers;
    std::string column0; // "A" to "Z", one letter per row
    std::string column1; // the image of each row's letter
};

ShiftTable FillShiftTable(std::uint8_t offset, Direction direction);

} // namespace workbench
