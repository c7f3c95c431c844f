// Groups a text in fives, the way cipher messages are written: a blank after
// every five characters, never one at the end. Used for display only; the
// text handed in is not changed.
#pragma once

#include <string>
#include <string_view>

namespace workbench {

std::string GroupInFives(std::string_view text);

} // namespace workbench
