#include "vcl/detail/EventTrace.h"

#include "vcl/detail/AnsiText.h"

namespace vcl {

namespace {
const char* eventsLogName = "vcl.events";
} // namespace

void SetEventsLogName(const char* name) {
    eventsLogName = name;
}

// Off by default: a teaching aid, not a log the program keeps.
const QLoggingCategory& EventsLog() {
    static const QLoggingCategory category(eventsLogName, QtWarningMsg);
    return category;
}

namespace trace {
namespace {

// Enough to recognise a text, short enough to keep a line on one screen row.
constexpr std::size_t kShownChars = 40;

// The bytes a log line must not carry as they are: the controls of ASCII and
// the five codes Windows-1252 leaves undefined (they stand for C1 controls).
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

void Log(const std::string& line) {
    // %s is read as UTF-8.
    qCDebug(EventsLog, "%s", line.c_str());
}

} // namespace

std::string Quoted(std::string_view ansi) {
    const std::string_view shown = ansi.substr(0, kShownChars);
    std::string out = "\"";
    std::string plain; // a run of bytes to convert from the code page at once
    const auto flush = [&] {
        out += AnsiToQString(plain).toUtf8().toStdString();
        plain.clear();
    };
    for (const char c : shown) {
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
    if (shown.size() < ansi.size()) {
        out += "\u2026";
    }
    return out;
}

std::string Show(const std::string& ansi) {
    return Quoted(ansi);
}

std::string Show(const LongText& text) {
    const std::size_t length = text.text.size();
    return std::to_string(length) + (length == 1 ? " char " : " chars ") + Quoted(text.text);
}

std::string Show(bool value) {
    return value ? "true" : "false";
}

std::string PropertyLabel::Describe() const {
    std::string label = name_;
    if (col_ >= 0 || row_ >= 0) {
        label += '[' + std::to_string(col_) + ", " + std::to_string(row_) + ']';
    }
    return label;
}

void ReportChange(std::string_view owner, const PropertyLabel& property, const std::string& before,
                  const std::string& after) {
    std::string line(owner);
    line += '.';
    line += property.Describe();
    line += ": ";
    line += before;
    line += " -> ";
    line += after;
    Log(line);
}

EventScope::EventScope(const std::string& line) {
    if (!EventsLog().isDebugEnabled()) [[likely]] {
        return;
    }
    Log(line);
    recording_ = true;
    ++handlersRunning;
}

EventScope::~EventScope() {
    if (recording_) {
        --handlersRunning;
    }
}

} // namespace trace
} // namespace vcl
