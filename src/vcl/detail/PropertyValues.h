// Property values as the layout gives them, as text. Each function throws
// std::invalid_argument naming the property and the value it could not use,
// so that a wrong layout fails at once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class QAbstractScrollArea;

namespace vcl {

bool ParseBool(std::string_view name, std::string_view value);
int ParseInt(std::string_view name, std::string_view value);
// A list as the layout writes it, one item a line ("Encrypt\nDecrypt"); a
// CR before the line break is not part of the item.
std::vector<std::string> Lines(std::string_view value);
[[noreturn]] void UnknownProperty(std::string_view kind, std::string_view name);
[[noreturn]] void BadValue(std::string_view name, std::string_view value);

// Sets the scroll bars of a scrolling control from a layout value
// ("ssNone", "ssVertical", "ssHorizontal", "ssBoth"); always shown or never.
void SetScrollBars(QAbstractScrollArea* area, std::string_view name, std::string_view value);

} // namespace vcl
