#include "workbench/shift_table.h"

#include "workbench/shift.h"

namespace workbench {

ShiftTable FillShiftTable(std::uint8_t offset, Direction direction) {
    ShiftTable table;
    const bool encrypt = direction == Direction::Encrypt;
    table.headers = encrypt ? std::array<std::string, 2>{"Plain", "Cipher"}
                            : std::array<std::string, 2>{"Cipher", "Plain"};
    table.column0 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Each letter as the text's letters are shifted, by the same two lines.
    table.column1 = ShiftText(table.column0, ShiftTableRows, offset, direction);
    return table;
}

} // namespace workbench
