// A trace of the window's events, for watching event handlers at work. It
// is off unless its logging category is switched on, the usual Qt way; the
// program names it quendrel.events, so that
// QT_LOGGING_RULES="quendrel.events.debug=true" does it. Then every
// event that reaches a handler prints one line (control, event, handler),
// and every property the handler changes prints one more, with its old and
// its new value, in the order the handler changed them:
//
//   quendrel.events: BitBtn3.OnClick -> TForm1::BitBtn3Click
//   quendrel.events: BitBtn2.Enabled: false -> true
//   quendrel.events: Memo2.Text: 0 chars "" -> 9 chars "HALLOWELT"
//
// Texts are shown in UTF-8, quoted, with control characters escaped and cut
// after a few characters; a memo's text also shows its length. An assignment
// that leaves a property as it was prints nothing. Off, a setter pays for the
// test of one number.
#pragma once

#include <QLoggingCategory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vcl {

Q_DECLARE_LOGGING_CATEGORY(EventsLog)

// The category's name is the program's to give, before the first event;
// the string must live as long as the program.
void SetEventsLogName(const char* name);

namespace trace {

// How many traced handlers are running right now (more than one only if a
// handler lets another event through, as a modal box does). Zero whenever
// the category is off from the start of a handler.
inline int handlersRunning = 0;

inline bool Recording() {
    return handlersRunning > 0;
}

// A text shown by its length and its first characters, as for a memo.
struct LongText {
    std::string text;
    friend bool operator==(const LongText&, const LongText&) = default;
};

// A Windows-1252 text as the trace shows it: quoted UTF-8, escaped, cut.
std::string Quoted(std::string_view ansi);
std::string Show(const std::string& ansi);
std::string Show(const LongText& text);
std::string Show(bool value);

// Names a property: "Enabled", or an indexed one such as "Cells[1, 3]".
class PropertyLabel {
public:
    PropertyLabel(const char* name) : name_(name) {}
    PropertyLabel(const char* name, int col, int row) : name_(name), col_(col), row_(row) {}
    std::string Describe() const;

private:
    const char* name_;
    int col_ = -1;
    int row_ = -1;
};

void ReportChange(std::string_view owner, const PropertyLabel& property, const std::string& before,
                  const std::string& after);

// Put at the top of a setter: reads the property before and after the
// setter's body, and reports the change if a traced handler is running.
// read() returns the property's value (bool, std::string or LongText).
template <class Read> class [[nodiscard]] PropertyTrace {
public:
    PropertyTrace(std::string_view owner, PropertyLabel property, Read read)
        : owner_(owner), property_(property), read_(std::move(read)) {
        if (Recording()) [[unlikely]] {
            before_.emplace(read_());
        }
    }
    ~PropertyTrace() {
        if (!before_.has_value()) [[likely]] {
            return;
        }
        // A trace must never take the program down, not even while a
        // setter's exception is on its way out.
        try {
            auto after = read_();
            if (!(after == *before_)) {
                ReportChange(owner_, property_, Show(*before_), Show(after));
            }
        } catch (...) {
        }
    }
    PropertyTrace(const PropertyTrace&) = delete;
    PropertyTrace& operator=(const PropertyTrace&) = delete;

private:
    std::string_view owner_;
    PropertyLabel property_;
    Read read_;
    std::optional<decltype(std::declval<Read&>()())> before_;
};

// The same for a text shown by its length and its first characters.
template <class Read>
auto LongTextTrace(std::string_view owner, PropertyLabel property, Read read) {
    return PropertyTrace(owner, property, [read = std::move(read)] { return LongText{read()}; });
}

// Put around a handler's call: while the category is on, prints the event's
// line and reports the properties changed until the handler returns.
class [[nodiscard]] EventScope {
public:
    explicit EventScope(const std::string& line);
    ~EventScope();
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;

private:
    bool recording_ = false;
};

} // namespace trace
} // namespace vcl
