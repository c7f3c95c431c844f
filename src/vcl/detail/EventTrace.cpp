/*
 * Words the event record's runs, rows and values as log lines and prints them through a logging
 * category whose name the program sets. SetEventsLogName registers PrintRecord with the record
 * once. PrintRecord then prints each started run and each added row through trace::LogLine, while
 * the category's debug level is on. WhyNotHandled supplies the reason in the line of a run whose
 * handler was not called.
 */
#include "vcl/detail/EventTrace.h"

#include "vcl/detail/Quoted.h"

namespace vcl {

namespace {

static_assert(kQuotedBytes == record::kKeptBytes, "the log shows what the record keeps of a text");

// This is read only when EventsLog() first builds its static category, so a name set after that
// first call no longer changes the category.
const char* eventsLogName = "vcl.events";

// In English, as the rest of a program's log; the monitor says it in German.
std::string WhyNotHandled(const record::Run& run) {
    const std::string& by = run.refusedBy;
    // Most refusals name the control in refusedBy. AlreadyChosen names the quoted subject instead,
    // and None gives an empty reason.
    switch (run.refusal) {
    case record::Refusal::None:
        break;
    case record::Refusal::NoWindow:
        return by + " has no window";
    case record::Refusal::Disabled:
        return by + " is disabled";
    case record::Refusal::Invisible:
        return by + " is invisible";
    case record::Refusal::WindowHidden:
        return "the window " + by + " is not shown";
    case record::Refusal::NoHandler:
        return "no handler is bound";
    case record::Refusal::AlreadyChosen:
        return Quoted(run.subject) + " is chosen already";
    case record::Refusal::AtUpperEnd:
        // For example: "UpDown1 is at its upper end (100)".
        return by + " is at its upper end (" + std::to_string(run.position) + ")";
    case record::Refusal::AtLowerEnd:
        return by + " is at its lower end (" + std::to_string(run.position) + ")";
    case record::Refusal::Dropped:
        return "held and dropped before its handler";
    }
    return {};
}

void Print(const std::string& line) {
    // Empty lines print nothing; the closing row gives one.
    if (!line.empty()) {
        qCDebug(EventsLog, "%s", line.c_str()); // %s is read as UTF-8
    }
}

// Prints each run as it starts and each row as it is added, while the
// category is on.
void PrintRecord(record::Notice notice, const record::Run* run) {
    // Tested before any wording, so no string is built while the category is off.
    if (!EventsLog().isDebugEnabled()) [[likely]] {
        return;
    }
    if (notice == record::Notice::RunStarted) {
        Print(trace::LogLine(*run));
    } else if (notice == record::Notice::RowAdded) {
        // The row just added is the last in the run's rows.
        Print(trace::LogLine(run->rows.back()));
    }
}

} // namespace

void SetEventsLogName(const char* name) {
    eventsLogName = name;
    // The function-local static calls Listen only on the first call; later calls change only the
    // name.
    static const int printing = record::Listen(&PrintRecord);
    (void)printing;
}

// Off by default: a teaching aid, not a log the program keeps.
const QLoggingCategory& EventsLog() {
    // With QtWarningMsg as the threshold, debug lines stay off until a rule enables them.
    static const QLoggingCategory category(eventsLogName, QtWarningMsg);
    return category;
}

namespace trace {

std::string LogValue(const record::Value& value) {
    switch (value.Kind()) {
    case record::ValueKind::Flag:
        return value.Whole() != 0 ? "true" : "false";
    case record::ValueKind::Number:
        return std::to_string(value.Whole());
    case record::ValueKind::Text:
        return Quoted(value.Head(), value.Cut());
    case record::ValueKind::LongText:
        // A one-character text reads 1 char, any other length chars.
        return std::to_string(value.Length()) + (value.Length() == 1 ? " char " : " chars ") +
               Quoted(value.Head(), value.Cut());
    }
    return {};
}

std::string LogLine(const record::Row& row) {
    switch (row.kind) {
    case record::RowKind::Change:
        return row.owner + '.' + row.property + ": " + LogValue(row.before) + " -> " +
               LogValue(row.after);
    case record::RowKind::MessageBox:
        return "MessageBox " + Quoted(row.caption) + ": " + Quoted(row.message);
    case record::RowKind::Pass:
        return "pass " + std::to_string(row.count);
    case record::RowKind::PassesLeftOut:
        // For example: "... 3 passes left out ...".
        return "... " + std::to_string(row.count) + (row.count == 1 ? " pass" : " passes") +
               " left out ...";
    case record::RowKind::End:
        return {};
    }
    return {};
}

std::string LogLine(const record::Run& run) {
    if (!run.ran) {
        // For example: "Button1.OnClick: Button1 is disabled, no handler called".
        return run.control + '.' + run.event + ": " + WhyNotHandled(run) + ", no handler called";
    }
    return run.control + '.' + run.event + " -> " + run.form + "::" + run.handler;
}

} // namespace trace
} // namespace vcl
