#include "vcl/detail/Quoted.h"

#include "vcl/detail/AnsiText.h"

namespace vcl {
namespace {

// The bytes a shown text must not carry as they are: the controls of ASCII
// and the five codes Windows-1252 leaves undefined (they stand for C1
// controls).
bool NeedsEscape(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F ||
           byte == 0x90 || byte == 0x9D;
}

void AppendEscaped(std::string& out, unsigned char byte) {
    switch (byte) {
    case '\r':
        out += "\\r";
        return;
    case '\n':
        out += "\\n";
        return;
    case '\t':
        out += "\\t";
        return;
    default:
        break;
    }
    static constexpr char digits[] = "0123456789ABCDEF";
    out += "\\x";
    out += digits[byte >> 4];
    out += digits[byte & 0x0F];
}

} // namespace

std::string Quoted(std::string_view head, bool cut) {
    if (head.size() > kQuotedBytes) {
        head = head.substr(0, kQuotedBytes);
        cut = true;
    }
    std::string out = "\"";
    std::string plain; // a run of bytes to convert from the code page at once
    const auto flush = [&] {
        out += AnsiToUtf8(plain);
        plain.clear();
    };
    for (const char c : head) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            flush();
            out += '\\';
            out += c;
        } else if (NeedsEscape(byte)) {
            flush();
            AppendEscaped(out, byte);
        } else {
            plain += c;
        }
    }
    flush();
    out += '"';
    if (cut) {
        out += "\u2026";
    }
    return out;
}

std::string Quoted(std::string_view ansi) {
    return Quoted(ansi, false);
}

} // namespace vcl
