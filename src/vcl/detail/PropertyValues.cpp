/*
 * Reads layout property texts as booleans, integers and line lists, and sets scroll bar policies
 * from them. Any text it cannot use ends in UnknownProperty or BadValue, both of which throw
 * std::invalid_argument, so a caller never gets a default in its place.
 */
#include "vcl/detail/PropertyValues.h"

#include <QAbstractScrollArea>
#include <charconv>
#include <stdexcept>
#include <string>

namespace vcl {

bool ParseBool(std::string_view name, std::string_view value) {
    // Only these four spellings are accepted; "TRUE", "1" or "" throw.
    if (value == "true" || value == "True") {
        return true;
    }
    if (value == "false" || value == "False") {
        return false;
    }
    BadValue(name, value);
}

int ParseInt(std::string_view name, std::string_view value) {
    int result = 0;
    const char* end = value.data() + value.size();
    auto [ptr, ec] = std::from_chars(value.data(), end, result);
    // A trailing suffix such as "12px", a leading blank or '+', and values out of int's range all
    // throw.
    if (ec != std::errc{} || ptr != end || value.empty()) {
        BadValue(name, value);
    }
    return result;
}

std::vector<std::string> Lines(std::string_view value) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The "<=" gives a trailing line feed a last empty item and makes an empty value one empty
    // item. For example, "A\nB\n" yields "A", "B" and "".
    while (start <= value.size()) {
        std::size_t end = value.find('\n', start);
        if (end == std::string_view::npos) {
            end = value.size();
        }
        std::string_view line = value.substr(start, end - start);
        // Only one CR is dropped, the one a CRLF line break leaves.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.emplace_back(line);
        // After the last item end equals value.size(), so start passes it and the loop stops.
        start = end + 1;
    }
    return lines;
}

void UnknownProperty(std::string_view kind, std::string_view name) {
    throw std::invalid_argument(std::string(kind) + " has no property '" + std::string(name) + "'");
}

void BadValue(std::string_view name, std::string_view value) {
    throw std::invalid_argument("property '" + std::string(name) + "' cannot take the value '" +
                                std::string(value) + "'");
}

void SetScrollBars(QAbstractScrollArea* area, std::string_view name, std::string_view value) {
    auto policy = [](bool on) { return on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff; };
    bool vertical = false;
    bool horizontal = false;
    if (value == "ssVertical") {
        vertical = true;
    } else if (value == "ssHorizontal") {
        horizontal = true;
    } else if (value == "ssBoth") {
        vertical = horizontal = true;
    } else if (value != "ssNone") {
        // An unknown value throws before either policy is changed.
        BadValue(name, value);
    }
    area->setVerticalScrollBarPolicy(policy(vertical));
    area->setHorizontalScrollBarPolicy(policy(horizontal));
}

} // namespace vcl
