#include "vcl/EventRecord.h"

#include "vcl/detail/AnsiText.h"
#include "vcl/detail/EventTrace.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

namespace vcl::record {
namespace {

// The bytes a shown text must not carry as they are: the controls of ASCII
// and the five codes Windows-1252 leaves undefined (they stand for C1
// controls).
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

// With dots between groups of three digits, as German readers expect.
std::string GroupedDecimal(std::uint64_t value) {
    std::string digits = std::to_string(value);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), 1, '.');
    }
    return digits;
}

std::string ToUtf8(std::string_view ansi) {
    return AnsiToQString(ansi).toUtf8().toStdString();
}

struct OpenRun {
    std::uint64_t number = 0;
    std::uint64_t passes = 0;  // passes started so far
    std::uint64_t leftOut = 0; // passes left out since the last row
    bool inPass = false;
    bool passLeftOut = false; // the running pass is one of them
    int helperDepth = 0;
    vcl::source_location helperCaller;
};

struct State {
    std::deque<Run> runs;
    std::uint64_t nextNumber = 1;
    std::uint64_t dropped = 0;
    std::vector<OpenRun> open;
    std::vector<std::pair<int, Listener>> listeners;
    int nextListener = 1;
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
    detail::openRuns = static_cast<int>(s.open.size());
    detail::tracing = !s.open.empty() && !s.open.back().passLeftOut;
}

Run& RunOf(const OpenRun& open) {
    State& s = TheState();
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

void Log(const std::string& line) {
    if (line.empty() || !EventsLog().isDebugEnabled()) [[likely]] {
        return;
    }
    qCDebug(EventsLog, "%s", line.c_str()); // %s is read as UTF-8
}

void PublishOne(OpenRun& open, Row row, const TControl* control);

// A row that stays in the run: logged, noted for LastSetBy, told; after
// passes left out, the row that counts them comes first.
void Publish(OpenRun& open, Row row, const TControl* control) {
    if (open.leftOut > 0) {
        Row left;
        left.kind = RowKind::PassesLeftOut;
        left.count = std::exchange(open.leftOut, 0);
        PublishOne(open, std::move(left), nullptr);
    }
    PublishOne(open, std::move(row), control);
}

void PublishOne(OpenRun& open, Row row, const TControl* control) {
    Run& run = RunOf(open);
    run.rows.push_back(std::move(row));
    const Row& added = run.rows.back();
    Log(added.LogLine());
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

std::string QuotedHead(std::string_view head, bool cut) {
    std::string out = "\"";
    std::string plain; // a run of bytes to convert from the code page at once
    const auto flush = [&] {
        out += ToUtf8(plain);
        plain.clear();
    };
    for (const char c : head) {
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
    if (cut) {
        out += "\u2026";
    }
    return out;
}

const char* const kEnd =
    "Handler beendet \u2013 erst jetzt wird das Fenster neu gezeichnet und das "
    "n\u00E4chste Ereignis bearbeitet";

} // namespace

// ---------------------------------------------------------------------------
// Values

Value Value::Flag(bool on) {
    Value value;
    value.kind_ = Kind::Flag;
    value.number_ = on ? 1 : 0;
    return value;
}

Value Value::Number(long long number) {
    Value value;
    value.kind_ = Kind::Number;
    value.number_ = number;
    return value;
}

// A value is made for every change a handler makes, often with a head of
// the full kShownBytes: that case is a copy of fixed size.
Value Value::Text(std::string_view ansi) {
    Value value;
    value.kind_ = Kind::Text;
    value.length_ = ansi.size();
    if (ansi.size() >= kShownBytes) [[likely]] {
        std::memcpy(value.head_.data(), ansi.data(), kShownBytes);
        value.headSize_ = kShownBytes;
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
    kind_ = Kind::LongText;
    number_ = 0;
    length_ = head.size() + tail.size();
    if (head.size() >= kShownBytes) [[likely]] {
        std::memcpy(head_.data(), head.data(), kShownBytes);
        headSize_ = kShownBytes;
        return;
    }
    const std::size_t fromHead = head.size();
    const std::size_t fromTail = std::min(tail.size(), kShownBytes - fromHead);
    std::copy_n(head.data(), fromHead, head_.data());
    std::copy_n(tail.data(), fromTail, head_.data() + fromHead);
    headSize_ = static_cast<std::uint8_t>(fromHead + fromTail);
}

std::string Value::Shown() const {
    switch (kind_) {
    case Kind::Flag:
        return number_ != 0 ? "true" : "false";
    case Kind::Number:
        return std::to_string(number_);
    case Kind::Text:
        return QuotedHead(Head(), length_ > headSize_);
    case Kind::LongText:
        return std::to_string(length_) + (length_ == 1 ? " char " : " chars ") +
               QuotedHead(Head(), length_ > headSize_);
    }
    return {};
}

std::string Value::ShownInGerman() const {
    if (kind_ == Kind::LongText) {
        return GroupedDecimal(length_) + " Zeichen " + QuotedHead(Head(), length_ > headSize_);
    }
    return Shown();
}

// ---------------------------------------------------------------------------
// Rows and runs in words

std::string Row::Text() const {
    switch (kind) {
    case RowKind::Change:
        return owner + '.' + property + ": " + before.ShownInGerman() + " \u2192 " +
               after.ShownInGerman();
    case RowKind::MessageBox:
        return "Meldung \u201E" + caption + "\u201C: \u201E" + message +
               "\u201C \u2013 der Handler wartet, bis sie geschlossen wird";
    case RowKind::Pass:
        return "Durchgang " + GroupedDecimal(count);
    case RowKind::PassesLeftOut:
        return "\u2026 " + GroupedDecimal(count) +
               (count == 1 ? " weiterer Durchgang" : " weitere Durchg\u00E4nge") +
               " nicht einzeln aufgef\u00FChrt \u2026";
    case RowKind::End:
        return kEnd;
    }
    return {};
}

std::string Row::LogLine() const {
    switch (kind) {
    case RowKind::Change:
        return owner + '.' + property + ": " + before.Shown() + " -> " + after.Shown();
    case RowKind::MessageBox:
        return "MessageBox " + Value::Text(caption).Shown() + ": " + Value::Text(message).Shown();
    case RowKind::Pass:
        return "pass " + std::to_string(count);
    case RowKind::PassesLeftOut:
        return "... " + std::to_string(count) + (count == 1 ? " pass" : " passes") +
               " left out ...";
    case RowKind::End:
        return {};
    }
    return {};
}

std::string Run::Title() const {
    if (!ran) {
        return words;
    }
    return words + " \u2192 " + form + '.' + handler;
}

std::size_t Run::Changes() const {
    return static_cast<std::size_t>(
        std::count_if(rows.begin(), rows.end(), [](const Row& row) { return row.IsChange(); }));
}

std::string Run::LogLine() const {
    if (!ran) {
        return control + '.' + event + ": " + reason;
    }
    return control + '.' + event + " -> " + form + "::" + handler;
}

// ---------------------------------------------------------------------------
// Reading

const std::deque<Run>& Runs() {
    return TheState().runs;
}

std::uint64_t DroppedRuns() {
    return TheState().dropped;
}

std::string DroppedText() {
    const std::uint64_t dropped = TheState().dropped;
    if (dropped == 0) {
        return {};
    }
    return GroupedDecimal(dropped) + (dropped == 1 ? " \u00E4lterer Eintrag verworfen"
                                                   : " \u00E4ltere Eintr\u00E4ge verworfen");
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

// A new run at the end of the record, logged and told.
Run& AddRun(std::string form, std::string control, std::string event, std::string words,
            std::string handler) {
    State& s = TheState();
    Run run;
    run.number = s.nextNumber++;
    run.form = std::move(form);
    run.control = std::move(control);
    run.event = std::move(event);
    run.words = std::move(words);
    run.handler = std::move(handler);
    s.runs.push_back(std::move(run));
    return s.runs.back();
}

} // namespace

RunScope::RunScope(std::string form, std::string control, std::string event, std::string words,
                   std::string handler) {
    State& s = TheState();
    Run& run = AddRun(std::move(form), std::move(control), std::move(event), std::move(words),
                      std::move(handler));
    run.ran = true;
    s.open.emplace_back();
    s.open.back().number = run.number;
    UpdateTracing();
    Log(run.LogLine());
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
        Publish(open, std::move(end), nullptr);
        Run& run = RunOf(open);
        run.ended = true;
        s.open.pop_back();
        UpdateTracing();
        if (s.open.empty()) {
            vcl::detail::ShowDeferred();
        }
        Tell(Notice::RunEnded, &run);
        DropOldRuns();
    } catch (...) {
    }
}

void NotFired(std::string form, std::string control, std::string event, std::string words,
              std::string handler, std::string reason) {
    Run& run = AddRun(std::move(form), std::move(control), std::move(event), std::move(words),
                      std::move(handler));
    run.reason = std::move(reason);
    run.ended = true;
    Log(run.LogLine());
    Tell(Notice::RunStarted, &run);
    Tell(Notice::RunEnded, &run);
    DropOldRuns();
}

void Changed(const TControl* control, std::string_view owner, std::string_view property,
             const Value& before, const Value& after, vcl::source_location where) {
    State& s = TheState();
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
    row.pass = open.inPass ? open.passes : 0;
    Publish(open, std::move(row), control);
}

void MessageBoxShown(std::string_view caption, std::string_view message,
                     vcl::source_location where) {
    State& s = TheState();
    if (s.open.empty()) {
        return;
    }
    OpenRun& open = s.open.back();
    Row row;
    row.kind = RowKind::MessageBox;
    row.caption = ToUtf8(caption);
    row.message = ToUtf8(message);
    row.where = where;
    row.calledFrom = open.helperDepth > 0 ? open.helperCaller : vcl::source_location();
    Publish(open, std::move(row), nullptr);
    // The window behind the box shows what the handler has set so far.
    vcl::detail::ShowDeferred();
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

Pass::Pass(vcl::source_location calledFrom, bool last) : helper_(calledFrom) {
    State& s = TheState();
    if (s.open.empty()) {
        return;
    }
    OpenRun& open = s.open.back();
    ++open.passes;
    counted_ = true;
    open.inPass = true;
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
        s.open.back().inPass = false;
        s.open.back().passLeftOut = false;
        UpdateTracing();
    }
}

} // namespace vcl::record
