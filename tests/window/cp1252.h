// The test's own view of the code page the window speaks, written apart from
// the component layer so that the two can be checked against each other.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace wintest {

// What a widget's text becomes as a window text: one byte per code point the
// code page holds (the five codes it leaves undefined stand for themselves),
// '?' for any other code point or a lone surrogate, CR LF for a line break.
std::string EncodeCp1252(const QString& text);

// Each byte as its code point; undefined codes as the C1 control of that number.
QString DecodeCp1252(std::string_view bytes);

} // namespace wintest
