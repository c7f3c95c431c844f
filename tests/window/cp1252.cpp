/*
 * Converts between Qt strings and Windows-1252 bytes for the tests, using one table for bytes 0x80
 * to 0x9F in both directions. EncodeCp1252 walks UTF-16 units, writes every line-break form as CR
 * LF, replaces surrogates with '?' and passes other units to ByteFor. DecodeCp1252 maps byte by
 * byte.
 */
#include "cp1252.h"

#include <array>

namespace wintest {
namespace {

// Code points of bytes 0x80 to 0x9F; 0 where the code page defines nothing.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char ByteFor(char32_t codePoint) {
    // Here the byte equals the code point, e.g. U+00E4 gives byte 0xE4.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<char>(codePoint);
    }
    for (std::size_t i = 0; i < HighControls.size(); ++i) {
        // An undefined slot maps the C1 control of its own number back to itself, e.g. U+0081 to
        // 0x81, matching DecodeCp1252.
        const bool undefined = HighControls[i] == 0 && codePoint == 0x80 + i;
        if (undefined || (HighControls[i] != 0 && HighControls[i] == codePoint)) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

} // namespace

std::string EncodeCp1252(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Skipping the CR of a CR LF pair keeps it from yielding two breaks.
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            continue; // the LF that follows writes the break
        }
        if (c == u'\n' || c == u'\r' || c == QChar(0x2028) || c == QChar(0x2029)) {
            out += "\r\n";
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += '?';
            ++i;
        } else if (c.isSurrogate()) {
            out += '?';
        } else {
            out += ByteFor(c.unicode());
        }
    }
    return out;
}

QString DecodeCp1252(std::string_view bytes) {
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        if (u >= 0x80 && u < 0xA0 && HighControls[u - 0x80] != 0) {
            out += QChar(HighControls[u - 0x80]);
        } else {
            out += QChar(u);
        }
    }
    return out;
}

} // namespace wintest
