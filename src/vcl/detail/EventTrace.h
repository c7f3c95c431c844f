// The logging category of the event record (vcl/EventRecord.h), which words
// the record's runs and rows in its own line format, and the trace a setter
// puts at its top to feed the record.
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
// Texts are quoted as vcl/detail/Quoted.h says; a memo's text also shows its
// length. An assignment that surely leaves a property as it was records
// nothing. While no handler runs, or in a pass the record leaves out, a
// setter pays for the test of one flag.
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
// the string must live as long as the program. From then on the category
// prints the record's lines while it is switched on.
void SetEventsLogName(const char* name);

namespace trace {

// The record's runs, rows and values as the category prints them.
std::string LogLine(const record::Run& run);
std::string LogLine(const record::Row& row); // empty for the closing row
std::string LogValue(const record::Value& value);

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
