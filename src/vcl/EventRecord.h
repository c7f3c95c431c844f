// The record of the program's events: each event that reaches a handler (or
// does not, and why), and in order every property the handler changes, with
// its old and new value and the line of code that changed it. It is always
// on, from the creation of the first form, so that a window opened later
// still finds the form's creation as its first run; it keeps the last
// kKeptRuns runs.
//
// The record is data: it keeps runs, rows, its bounds, its listeners and who
// last set what, and words none of it. Whoever shows a row words it: the
// event monitor in German (monitor/RecordWords.h), the logging category
// quendrel.events in its own line format (vcl/detail/EventTrace.h).
//
// Reading (any window that shows the record):
//   Runs()          the kept runs, oldest first; a run's number stays its
//                   own however many older runs are dropped.
//   DroppedRuns()   how many runs were dropped from the front so far.
//   Listen(f)       f(notice, run) is called after each new run, row, end
//                   of a run, drop and clear; StopListening(id) ends that.
//                   It is called while the handler runs: look, do not change
//                   the form's controls from it. The run pointer stays valid
//                   until the run is dropped or the record cleared.
//   LastSetBy(c, p) who last set property p of control c in a handler
//                   ("Enabled" -> BitBtn2Click, with the line).
//   Clear()         forgets the kept runs (not who set what).
//
// Feeding (the component layer and the form units): see the second half.
//
// The values it keeps are the component layer's Windows-1252 bytes, a text
// by its length and its first kKeptBytes bytes, so recording a memo of 10 MB
// costs what one of 10 bytes costs.
#pragma once

#include "vcl/SourceLocation.h"
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TControl;

namespace vcl::record {

inline constexpr std::size_t kKeptRuns = 2000;
// Of a run with many passes (a loop whose every turn shows its result), the
// first kKeptPasses are kept, then a row that counts the ones left out, then
// the one the loop marks as its last.
inline constexpr std::size_t kKeptPasses = 100;
inline constexpr std::size_t kKeptBytes = 40;

enum class ValueKind : std::uint8_t {
    Flag,     // true or false
    Number,   // a whole number
    Text,     // a short text: an edit's, a caption, a cell
    LongText, // a memo's text, which a reader wants to see with its length
};

// A property's value as recorded. Texts keep their first kKeptBytes bytes
// and their full length.
class Value {
public:
    Value() = default;
    static Value Flag(bool on);
    static Value Number(long long number);
    static Value Text(std::string_view ansi);
    // The text head followed by tail, as a memo shows it.
    static Value LongText(std::string_view head, std::string_view tail = {});
    // The same in place: a memo notes each of many steps' texts this way
    // without a copy of the value.
    void SetLongText(std::string_view head, std::string_view tail = {});

    ValueKind Kind() const { return kind_; }
    bool IsText() const { return kind_ == ValueKind::Text || kind_ == ValueKind::LongText; }
    // Flag: 1 for true, 0 for false; Number: the number.
    long long Whole() const { return number_; }
    // A text's full length, in bytes.
    std::size_t Length() const { return length_; }
    // The first kKeptBytes bytes, Windows-1252.
    std::string_view Head() const { return {head_.data(), headSize_}; }
    // The text is longer than its head.
    bool Cut() const { return length_ > headSize_; }
    // True when both are surely the same value (a text longer than what is
    // kept is never surely the same as another).
    bool SurelySameAs(const Value& other) const {
        if (kind_ != other.kind_ || length_ != other.length_ || headSize_ != other.headSize_) {
            return false;
        }
        if (!IsText()) {
            return number_ == other.number_;
        }
        if (length_ > kKeptBytes) {
            return false;
        }
        for (std::size_t i = 0; i < headSize_; ++i) {
            if (head_[i] != other.head_[i]) {
                return false;
            }
        }
        return true;
    }

private:
    ValueKind kind_ = ValueKind::Flag;
    std::uint8_t headSize_ = 0;
    long long number_ = 0; // the flag or the number
    std::size_t length_ = 0;
    std::array<char, kKeptBytes> head_{};
};

enum class RowKind : std::uint8_t {
    Change,        // a property changed: owner, property, before, after, where
    MessageBox,    // a message box was shown; the handler waits until it is closed
    Pass,          // the start of pass number `count` of a loop that shows each pass
    PassesLeftOut, // `count` passes were run but not kept (see kKeptPasses)
    End,           // the handler has returned
};

struct Row {
    RowKind kind = RowKind::Change;
    std::string owner;    // Change: the control, "Memo2", "StatusBar1"
    std::string property; // Change: "Text", "Enabled", "Cells[1, 3]", "Panels[7].Text"
    Value before;
    Value after;
    // Change: the line that called the setter. Pass: the line that started
    // the pass. MessageBox: the line that showed it (when known).
    vcl::source_location where;
    // When `where` lies in a helper the handler called: the handler's line
    // that called it. Otherwise line() == 0.
    vcl::source_location calledFrom;
    std::uint64_t pass = 0;  // the pass the row belongs to; 0: none
    std::uint64_t count = 0; // Pass: its number; PassesLeftOut: how many
    std::string caption;     // MessageBox: its title (Windows-1252)
    std::string message;     // MessageBox: its text (Windows-1252)

    bool IsChange() const { return kind == RowKind::Change; }
};

// What the user (or the program) did that set an event off.
enum class EventKind : std::uint8_t {
    Click,     // a button clicked; the subject is its caption
    ArrowUp,   // an up-down's upper arrow clicked
    ArrowDown, // its lower arrow
    Choice,    // a radio group's item chosen; the subject is the item
    Creation,  // the form is being created
    Painting,  // a paint box is being painted
    Edit,      // a tool window changed a property or binding; the subject says
               // what, in the tool window's own words (UTF-8)
};

// Why an event reached no handler.
enum class Refusal : std::uint8_t {
    None,          // it reached one
    NoWindow,      // `refusedBy` has no window
    Disabled,      // `refusedBy` (the control or a parent) is disabled
    Invisible,     // `refusedBy` (the control or a parent) is invisible
    WindowHidden,  // the window `refusedBy` is not shown
    NoHandler,     // no handler is bound to the event
    AlreadyChosen, // the item chosen was chosen already
    AtUpperEnd,    // the up-down stands at its upper end, at `position`
    AtLowerEnd,    // at its lower end
    Dropped,       // a tool window held it before its handler and dropped it
};

// An event as the component that fires it describes it.
struct Event {
    std::string form;    // the form's class: "TForm1"
    std::string control; // the control the event came from: "BitBtn3", "Form1"
    std::string event;   // "OnClick", "OnCreate", "OnClick(btNext)"
    EventKind kind = EventKind::Click;
    std::string subject; // Click: the caption, Choice: the item, without its & (Windows-1252)
    std::string handler; // "BitBtn3Click"; empty when none is bound
};

struct Run : Event {
    std::uint64_t number = 0;        // 1 for the first run since the start
    bool ran = false;                // a handler was called
    Refusal refusal = Refusal::None; // when not, why
    std::string refusedBy;           // the control or form that refused it
    int position = 0;                // AtUpperEnd, AtLowerEnd: where the up-down stands
    bool ended = false;              // the handler has returned (at once when none ran)
    std::vector<Row> rows;           // in the order they happened; an End row last once ended

    std::size_t Changes() const;
};

enum class Notice : std::uint8_t { RunStarted, RowAdded, RunEnded, RunsDropped, Cleared };
// For RowAdded the row is run->rows.back(). For RunsDropped and Cleared the
// run is null.
using Listener = std::function<void(Notice notice, const Run* run)>;

const std::deque<Run>& Runs();
std::uint64_t DroppedRuns();
int Listen(Listener listener);
void StopListening(int id);
void Clear();

struct Setter {
    std::string form;    // "TForm1"
    std::string handler; // "BitBtn2Click"
    std::uint64_t run = 0;
    vcl::source_location where;
    vcl::source_location calledFrom;
};
// Who last changed the property in a handler; none when no handler changed
// it since the control was made (the layout's values are not changes).
std::optional<Setter> LastSetBy(const TControl* control, std::string_view property);

// ---------------------------------------------------------------------------
// Feeding the record.
//
// Events. A component fires every event through TControl::Fire, which opens
// a RunScope around the handler's call, or records NotFired with the refusal
// when the control cannot fire. A new component's event is recorded by
// firing it through Fire, and its handler is named when the layout binds it
// (TControl::BindHandlerName).

// While it lives, changes are recorded into a new run. Runs may nest (a
// modal box lets another event through); changes go to the innermost.
class [[nodiscard]] RunScope {
public:
    explicit RunScope(Event event);
    ~RunScope();
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;
};

// An event that reached no handler: `refusal` says why, `refusedBy` names
// who refused it, `position` is where an up-down stands at its end.
void NotFired(Event event, Refusal refusal, std::string refusedBy = {}, int position = 0);

namespace detail {
inline int openRuns = 0;     // kept by RunScope
inline bool tracing = false; // kept by RunScope and Pass
} // namespace detail
// True while a run is open: a handler is running.
inline bool Recording() {
    return detail::openRuns > 0;
}
// True while the running handler's changes are recorded: in a run, and not
// in a pass that is left out. Setters read their values only then.
inline bool Tracing() {
    return detail::tracing;
}

// Properties. A setter records its change with its caller's line (a defaulted
// vcl::source_location parameter); see detail/EventTrace.h for the helper
// that reads the value before and after.
void Changed(const TControl* control, std::string_view owner, std::string_view property,
             const Value& before, const Value& after, vcl::source_location where);

// A control is gone: who set its properties is forgotten.
void Forget(const TControl* control);

// A message box shown by the running handler (Windows-1252 texts).
void MessageBoxShown(std::string_view caption, std::string_view message,
                     vcl::source_location where = {});

// Helpers. A helper of a handler puts a HelperScope at its top, with the caller's line
// taken by a defaulted parameter, so that its changes also name the
// handler's line that called it:
//   void TForm1::ClearWork(vcl::source_location from) {
//       const vcl::record::HelperScope helper(from);
class [[nodiscard]] HelperScope {
public:
    explicit HelperScope(vcl::source_location calledFrom);
    ~HelperScope();
    HelperScope(const HelperScope&) = delete;
    HelperScope& operator=(const HelperScope&) = delete;

private:
    bool counted_ = false;
};

// One pass of a loop that shows each pass's result, put at the top of the
// helper that shows it; `last` marks the loop's final pass. Passes are
// numbered within the run. The first kKeptPasses are recorded, then only
// the last: the ones between are counted, and their changes are not even
// read, so that such a pass costs no more than its own work however long
// the loop. A loop that cannot tell its last pass gets the count alone.
// Also a HelperScope for `calledFrom`.
class [[nodiscard]] Pass {
public:
    Pass(vcl::source_location calledFrom, bool last);
    ~Pass();
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

private:
    HelperScope helper_;
    bool counted_ = false;
};

} // namespace vcl::record
