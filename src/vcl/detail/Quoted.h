// How a reader of the program's state is shown a text of the component
// layer: in double quotes, as UTF-8, on one line. Line breaks, tabs, the
// other controls and the five codes Windows-1252 leaves undefined are
// escaped (\r, \n, \t, \x1B), a quote or backslash gets a backslash, and a
// text longer than the shown bytes is cut, with an ellipsis after the
// closing quote. The event log, the monitor and its inspector all quote so.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vcl {

inline constexpr std::size_t kQuotedBytes = 40;

// `head` is the text's beginning (at most kQuotedBytes of it are shown);
// `cut` says that the text goes on after it.
std::string Quoted(std::string_view head, bool cut);
// A whole text, cut after kQuotedBytes bytes.
std::string Quoted(std::string_view ansi);

} // namespace vcl
