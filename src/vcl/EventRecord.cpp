/*
 * Records what event handlers do, as one numbered run of rows per fired event, and tells listeners
 * of each change to the record. A RunScope keeps a run open while its handler runs, and these
 * scopes nest, so the back of open is the innermost run and takes the rows from Changed,
 * MessageBoxShown and Pass. NotFired adds an already ended run for an event that reached no
 * handler. Helper and Pass scopes tag rows with the handler's calling line and pass number, and
 * passes beyond kKeptPasses are counted in a PassesLeftOut row instead of getting rows of their
 * own.
 */
#include "vcl/EventRecord.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

namespace vcl::record {
namespace {

struct OpenRun {
    // The run's number, by which RunOf finds it in runs.
    std::uint64_t number = 0;
    std::uint64_t passes = 0;  // passes started so far
    std::uint64_t leftOut = 0; // passes left out since the last row
    bool inPass = false;
    bool passLeftOut = false; // the running pass is one of them
    // Depth of nested Helper scopes; helperCaller is set only when the depth goes from 0 to 1.
    int helperDepth = 0;
    vcl::source_location helperCaller;
};

struct State {
    // The numbers in runs are consecutive from front to back, because AddRun only appends with
    // nextNumber++ and runs are removed only from the front; RunOf relies on this.
    std::deque<Run> runs;
    std::uint64_t nextNumber = 1;
    std::uint64_t dropped = 0;
    std::vector<OpenRun> open;
    std::vector<std::pair<int, Listener>> listeners;
    int nextListener = 1;
    // The run behind the last change of each property of each control, keyed by the control's
    // address and the property name. A later change overwrites the entry, Clear leaves entries in
    // place, and only Forget removes them.
    std::map<std::pair<const TControl*, std::string>, Setter, std::less<>> setters;
};

// Set up before main(); nothing records before then.
State theState;

State& TheState() {
    return theState;
}

// Changes are traced in an open run unless its running pass is left out.
void UpdateTracing() {
    const State& s = TheState();
    // These flags must be refreshed after every push or pop of open and every change of
    // passLeftOut, so each of those places calls this.
    detail::openRuns = static_cast<int>(s.open.size());
    detail::tracing = !s.open.empty() && !s.open.back().passLeftOut;
}

Run& RunOf(const OpenRun& open) {
    State& s = TheState();
    // With runs numbered 40 to 45, for example, open run 43 is at index 43 − 40 = 3; runs is not
    // empty here, because the open run's own entry is still in it.
    return s.runs[static_cast<std::size_t>(open.number - s.runs.front().number)];
}

void Tell(Notice notice, const Run* run) {
    State& s = TheState();
    if (s.listeners.empty()) {
        return;
    }
    // A listener may stop listening while it is told.
    const auto listeners = s.listeners;
    for (const auto& [id, listener] : listeners) {
        // The record must never take the program down.
        try {
            listener(notice, run);
        } catch (...) {
        }
    }
}

void PublishOne(OpenRun& open, Row row, const TControl* control);

// A row that stays in the run: noted for LastSetBy, told; after
// passes left out, the row that counts them comes first.
void Publish(OpenRun& open, Row row, const TControl* control) {
    if (open.leftOut > 0) {
        Row left;
        left.kind = RowKind::PassesLeftOut;
        // std::exchange resets the count first, so the count is written only once. For example,
        // after 5 passes are left out, the next row kept (a last pass, a message box or the End
        // row) is preceded by a PassesLeftOut row with count 5.
        left.count = std::exchange(open.leftOut, 0);
        PublishOne(open, std::move(left), nullptr);
    }
    PublishOne(open, std::move(row), control);
}

void PublishOne(OpenRun& open, Row row, const TControl* control) {
    Run& run = RunOf(open);
    run.rows.push_back(std::move(row));
    const Row& added = run.rows.back();
    // Only rows that IsChange accepts and that name a control are remembered for LastSetBy.
    if (added.IsChange() && control != nullptr) {
        TheState().setters[{control, added.property}] =
            Setter{run.form, run.handler, run.number, added.where, added.calledFrom};
    }
    Tell(Notice::RowAdded, &run);
}

void DropOldRuns() {
    State& s = TheState();
    bool dropped = false;
    // An open run is never dropped; open runs are the newest.
    while (s.runs.size() > kKeptRuns && s.runs.front().ended) {
        s.runs.pop_front();
        ++s.dropped;
        dropped = true;
    }
    if (dropped) {
        Tell(Notice::RunsDropped, nullptr);
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Values

Value Value::Flag(bool on) {
    Value value;
    value.kind_ = ValueKind::Flag;
    value.number_ = on ? 1 : 0;
    return value;
}

Value Value::Number(long long number) {
    Value value;
    value.kind_ = ValueKind::Number;
    value.number_ = number;
    return value;
}

// A value is made for every change a handler makes, often with a head of
// the full kKeptBytes: that case is a copy of fixed size.
Value Value::Text(std::string_view ansi) {
    Value value;
    value.kind_ = ValueKind::Text;
    value.length_ = ansi.size();
    // length_ keeps the full size while at most kKeptBytes bytes are stored, so kKeptBytes must
    // fit in the uint8_t headSize_.
    if (ansi.size() >= kKeptBytes) [[likely]] {
        std::memcpy(value.head_.data(), ansi.data(), kKeptBytes);
        value.headSize_ = kKeptBytes;
        return value;
    }
    value.headSize_ = static_cast<std::uint8_t>(ansi.size());
    std::copy_n(ansi.data(), value.headSize_, value.head_.data());
    return value;
}

Value Value::LongText(std::string_view head, std::string_view tail) {
    Value value;
    value.SetLongText(head, tail);
    return value;
}

void Value::SetLongText(std::string_view head, std::string_view tail) {
    kind_ = ValueKind::LongText;
    number_ = 0;
    length_ = head.size() + tail.size();
    // The head and tail are one text in two pieces; when the head is shorter than kKeptBytes, the
    // stored bytes continue from the tail. For example, a 3-byte head and a 100-byte tail give
    // length 103 and keep the head, then the tail's first kKeptBytes − 3 bytes, as long as
    // kKeptBytes is at most 103.
    if (head.size() >= kKeptBytes) [[likely]] {
        std::memcpy(head_.data(), head.data(), kKeptBytes);
        headSize_ = kKeptBytes;
        return;
    }
    const std::size_t fromHead = head.size();
    const std::size_t fromTail = std::min(tail.size(), kKeptBytes - fromHead);
    std::copy_n(head.data(), fromHead, head_.data());
    std::copy_n(tail.data(), fromTail, head_.data() + fromHead);
    headSize_ = static_cast<std::uint8_t>(fromHead + fromTail);
}

// ---------------------------------------------------------------------------
// Runs

std::size_t Run::Changes() const {
    return static_cast<std::size_t>(
        std::count_if(rows.begin(), rows.end(), [](const Row& row) { return row.IsChange(); }));
}

// ---------------------------------------------------------------------------
// Reading

const std::deque<Run>& Runs() {
    return TheState().runs;
}

std::uint64_t DroppedRuns() {
    return TheState().dropped;
}

int Listen(Listener listener) {
    State& s = TheState();
    const int id = s.nextListener++;
    s.listeners.emplace_back(id, std::move(listener));
    return id;
}

void StopListening(int id) {
    auto& listeners = TheState().listeners;
    std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
}

void Clear() {
    State& s = TheState();
    // Open runs stay: their handlers are still writing into them.
    while (!s.runs.empty() && s.runs.front().ended) {
        s.runs.pop_front();
    }
    // nextNumber, the dropped count and setters are left as they were, so new runs keep their
    // numbering and LastSetBy can still name a cleared run.
    Tell(Notice::Cleared, nullptr);
}

std::optional<Setter> LastSetBy(const TControl* control, std::string_view property) {
    const auto& setters = TheState().setters;
    const auto found = setters.find(std::pair{control, std::string(property)});
    if (found == setters.end()) {
        return std::nullopt;
    }
    return found->second;
}

void Forget(const TControl* control) {
    auto& setters = TheState().setters;
    std::erase_if(setters, [control](const auto& entry) { return entry.first.first == control; });
}

// ---------------------------------------------------------------------------
// Feeding

namespace {

// A new run at the end of the record.
Run& AddRun(Event event) {
    State& s = TheState();
    Run run;
    static_cast<Event&>(run) = std::move(event);
    run.number = s.nextNumber++;
    s.runs.push_back(std::move(run));
    // A deque keeps references to its elements valid across push_back and pop_front of other
    // elements, so this reference and the ones RunOf returns stay usable.
    return s.runs.back();
}

} // namespace

RunScope::RunScope(Event event) {
    State& s = TheState();
    Run& run = AddRun(std::move(event));
    run.ran = true;
    s.open.emplace_back();
    s.open.back().number = run.number;
    UpdateTracing();
    // Listeners hear of the new run before old ones are dropped; the new run is open, so it is
    // never among those dropped.
    Tell(Notice::RunStarted, &run);
    DropOldRuns();
}

RunScope::~RunScope() {
    State& s = TheState();
    if (s.open.empty()) {
        return;
    }
    // Nothing here may throw out of a destructor.
    try {
        OpenRun& open = s.open.back();
        Row end;
        end.kind = RowKind::End;
        // Going through Publish writes any PassesLeftOut count still pending before the End row.
        Publish(open, std::move(end), nullptr);
        Run& run = RunOf(open);
        run.ended = true;
        s.open.pop_back();
        UpdateTracing();
        Tell(Notice::RunEnded, &run);
        DropOldRuns();
    } catch (...) {
    }
}

void NotFired(Event event, Refusal refusal, std::string refusedBy, int position) {
    Run& run = AddRun(std::move(event));
    run.refusal = refusal;
    run.refusedBy = std::move(refusedBy);
    run.position = position;
    run.ended = true;
    Tell(Notice::RunStarted, &run);
    Tell(Notice::RunEnded, &run);
    DropOldRuns();
}

void Changed(const TControl* control, std::string_view owner, std::string_view property,
             const Value& before, const Value& after, vcl::source_location where) {
    State& s = TheState();
    // Rows go to the innermost open run; a change made outside any run, or while Tracing() is
    // false during a left-out pass, is not recorded.
    if (!Tracing() || s.open.empty()) {
        return;
    }
    OpenRun& open = s.open.back();
    Row row;
    row.owner = owner;
    row.property = property;
    row.before = before;
    row.after = after;
    row.where = where;
    row.calledFrom = open.helperDepth > 0 ? open.helperCaller : vcl::source_location();
    // 0 marks a change outside passes; inside the third pass the value is 3.
    row.pass = open.inPass ? open.passes : 0;
    Publish(open, std::move(row), control);
}

void MessageBoxShown(std::string_view caption, std::string_view message,
                     vcl::source_location where) {
    State& s = TheState();
    // Unlike Changed, this has no Tracing() check, so a message box during a left-out pass still
    // gets a row.
    if (s.open.empty()) {
        return;
    }
    OpenRun& open = s.open.back();
    Row row;
    row.kind = RowKind::MessageBox;
    row.caption = caption;
    row.message = message;
    row.where = where;
    row.calledFrom = open.helperDepth > 0 ? open.helperCaller : vcl::source_location();
    Publish(open, std::move(row), nullptr);
}

Helper::Helper(vcl::source_location calledFrom) {
    State& s = TheState();
    if (s.open.empty()) {
        return;
    }
    OpenRun& open = s.open.back();
    // A helper's helper still names the handler's own line.
    if (open.helperDepth++ == 0) {
        open.helperCaller = calledFrom;
    }
    counted_ = true;
}

Helper::~Helper() {
    State& s = TheState();
    if (counted_ && !s.open.empty() && s.open.back().helperDepth > 0) {
        --s.open.back().helperDepth;
    }
}

// helper_ is built before the body, so the pass's rows carry the handler's calling line; passes
// are numbered from 1 within each run.
Pass::Pass(vcl::source_location calledFrom, bool last) : helper_(calledFrom) {
    State& s = TheState();
    if (s.open.empty()) {
        return;
    }
    OpenRun& open = s.open.back();
    ++open.passes;
    counted_ = true;
    open.inPass = true;
    // For example, the pass numbered kKeptPasses + 1 gets no row and turns tracing off, so its
    // changes are only counted, unless it is the last pass; a last pass is always kept.
    if (open.passes > kKeptPasses && !last) [[likely]] {
        ++open.leftOut;
        open.passLeftOut = true;
        UpdateTracing();
        return;
    }
    Row row;
    row.kind = RowKind::Pass;
    row.where = calledFrom;
    row.pass = open.passes;
    row.count = open.passes;
    Publish(open, std::move(row), nullptr);
}

Pass::~Pass() {
    State& s = TheState();
    if (counted_ && !s.open.empty()) {
        // Tracing comes back on after a left-out pass, for the rows a handler writes between
        // passes.
        s.open.back().inPass = false;
        s.open.back().passLeftOut = false;
        UpdateTracing();
    }
}

} // namespace vcl::record
