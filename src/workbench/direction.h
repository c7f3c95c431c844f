// The working direction of the cipher, as the radio group numbers its items.
#pragma once

namespace workbench {

enum class Direction { Encrypt = 0, Decrypt = 1 };

} // namespace workbench
