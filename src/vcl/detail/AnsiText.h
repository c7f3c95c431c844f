// The text edge of the component layer. Every text that crosses it is a
// Windows-1252 byte string; widgets hold Unicode. To the widget every byte
// maps to its code point (the five codes the code page leaves undefined map
// to the C1 control of the same number, so they survive the round trip). From
// the widget the text is first composed (a letter plus a combining mark
// becomes the precomposed letter), then every code point the code page holds
// becomes its byte, any other (emoji, CJK, a direction mark, a lone
// surrogate) becomes one '?', and every line break (LF, CR, CR LF, paragraph
// or line separator) becomes CR LF.
#pragma once

#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

namespace vcl {

QString AnsiToQString(std::string_view text);
std::string QStringToAnsi(QStringView text);
// For texts that leave the program as UTF-8 bytes (a log line, a word of the
// event record's readers), through the same mapping as to a widget.
std::string AnsiToUtf8(std::string_view text);
// Every lone CR or LF in a code-page text becomes CR LF; CR LF stays.
std::string WithCrLf(std::string_view text);

} // namespace vcl
