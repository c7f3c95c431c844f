#include "workbench/shift_table.h"

namespace workbench {

ShiftTable FillShiftTable(std::uint8_t offset, Direction direction) {
    ShiftTable table;
    const bool encrypt = direction == Direction::Encrypt;
    table.headers = encrypt ? std::array<std::string, 2>{"Plain", "Cipher"}
                            : std::array<std::string, 2>{"Cipher", "Plain"};
    for (int r = 1; r <= ShiftTableRows; ++r) {
        int v = encrypt ? r + offset : r - offset;
        if (encrypt && v > ShiftTableRows) {
            v -= ShiftTableRows;
        }
        if (!encrypt && v < 1) {
            v += ShiftTableRows;
        }
        table.column0 += static_cast<char>('@' + r);
        table.column1 += static_cast<char>(static_cast<unsigned char>('@' + v));
    }
    return table;
}

} // namespace workbench
