#include "vcl/detail/EventTrace.h"

namespace vcl {

// Off by default: a teaching aid, not a log the program keeps.
Q_LOGGING_CATEGORY(EventsLog, "quendrel.events", QtWarningMsg)

namespace trace {

std::string Quoted(std::string_view ansi) {
    return record::Value::Text(ansi).Shown();
}

std::string Show(const std::string& ansi) {
    return Quoted(ansi);
}

std::string Show(const LongText& text) {
    return record::Value::LongText(text.text).Shown();
}

std::string Show(bool value) {
    return record::Value::Flag(value).Shown();
}

} // namespace trace
} // namespace vcl
