// What the components use to feed the event record (vcl/EventRecord.h): the
// logging category it prints to, and the trace a setter puts at its top.
//
// The category is off unless switched on, the usual Qt way; the program names
// it quendrel.events, so that QT_LOGGING_RULES="quendrel.events.debug=true"
// does it. Then every run and every row of the record prints one line as it
// is recorded:
//
//   quendrel.events: BitBtn3.OnClick -> TForm1::BitBtn3Click
//   quendrel.events: BitBtn2.Enabled: false -> true
//   quendrel.events: Memo2.Text: 0 chars "" -> 9 chars "HALLOWELT"
//
// Texts are shown in UTF-8, quoted, with control characters escaped and cut
// after 40 bytes; a memo's text also shows its length. An assignment that
// surely leaves a property as it was records nothing. While no handler runs,
// or in a pass the record leaves out, a setter pays for the test of one flag.
#pragma once

#include "vcl/EventRecord.h"

#include "vcl/SourceLocation.h"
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

namespace detail {
// Shows what the components deferred while a handler ran (defined with
// TControl): called by the record when the outermost handler returns, and
// before a message box.
void ShowDeferred();
} // namespace detail

namespace trace {

// A memo's text as the record shows it: length and beginning.
struct LongText {
    std::string text;
};

// A Windows-1252 text as the record shows it: quoted UTF-8, escaped, cut.
std::string Quoted(std::string_view ansi);
std::string Show(const std::string& ansi);
std::string Show(const LongText& text);
std::string Show(bool value);

// Put at the top of a setter: reads the property before and after the
// setter's body and records the change if a handler is running. read()
// returns the property's value as a record::Value, and must cost the same
// however long a text is. The property's name must outlive the trace.
template <class Read> class [[nodiscard]] PropertyTrace {
public:
    PropertyTrace(const TControl* control, std::string_view owner, std::string_view property,
                  vcl::source_location where, Read read)
        : control_(control), owner_(owner), property_(property), where_(where),
          read_(std::move(read)) {
        if (record::Tracing()) [[unlikely]] {
            before_.emplace(read_());
        }
    }
    ~PropertyTrace() {
        if (!before_.has_value()) [[likely]] {
            return;
        }
        // The record must never take the program down, not even while a
        // setter's exception is on its way out.
        try {
            const record::Value after = read_();
            if (!after.SurelySameAs(*before_)) {
                record::Changed(control_, owner_, property_, *before_, after, where_);
            }
        } catch (...) {
        }
    }
    PropertyTrace(const PropertyTrace&) = delete;
    PropertyTrace& operator=(const PropertyTrace&) = delete;

private:
    const TControl* control_;
    std::string_view owner_;
    std::string_view property_;
    vcl::source_location where_;
    Read read_;
    std::optional<record::Value> before_;
};

} // namespace trace
} // namespace vcl
