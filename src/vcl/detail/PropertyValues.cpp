#include "vcl/detail/PropertyValues.h"

#include <QAbstractScrollArea>
#include <charconv>
#include <stdexcept>
#include <string>

namespace vcl {

bool ParseBool(std::string_view name, std::string_view value) {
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
    if (ec != std::errc{} || ptr != end || value.empty()) {
        BadValue(name, value);
    }
    return result;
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
        BadValue(name, value);
    }
    area->setVerticalScrollBarPolicy(policy(vertical));
    area->setHorizontalScrollBarPolicy(policy(horizontal));
}

} // namespace vcl
