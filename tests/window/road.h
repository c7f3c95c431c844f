// The road through the window, step by step, with the runs each step must
// leave in the event record: the event in words, the handler (or why none
// ran), and every change in order with the line of the form unit that made
// it. The record's tests check the record against it; the monitor's walk
// the same road and check that the monitor shows what the record holds.
#pragma once

#include "vcl/EventRecord.h"
#include "vcl/SourceLocation.h"

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace wintest {

// A change as the road expects it: which property, the source line that
// set it (trimmed), and for a change made in a helper the handler's line
// that called it.
struct Change {
    std::string property; // "BitBtn2.Enabled"
    std::string line;
    std::string caller;
    friend bool operator==(const Change&, const Change&) = default;
};
void PrintTo(const Change& change, std::ostream* out);

struct ExpectedRun {
    std::string title;
    std::string handler; // empty: no handler ran
    std::string reason;
    std::vector<Change> changes;
};

struct RoadStep {
    const char* what;
    std::function<void()> act;
    std::vector<ExpectedRun> runs;
};

// From a fresh window: "Hallo Welt" typed, cleaned, encrypted, grouped,
// reset, the key and the direction changed, and two clicks that reach no
// handler.
std::vector<RoadStep> TheRoad();

// What a walk of the road reads the record and the form unit by.

// The number of the newest run in the record (0: none), and the runs
// recorded after the one numbered `number`, oldest first.
std::uint64_t LastRunNumber();
std::vector<const vcl::record::Run*> RunsAfter(std::uint64_t number);

// Whether a recorded line lies in the main form's unit (quendrel.cpp).
bool InFormUnit(const vcl::source_location& where);

// The main form's unit as the program was built from it.
class FormUnitSource {
public:
    FormUnitSource();
    bool Loaded() const { return !lines_.empty(); }
    // Line n (from 1) without its indentation; "" for a line not there.
    std::string Line(std::uint_least32_t n) const;
    // The lines of "void TForm1::Handler(" up to the closing brace at the
    // start of a line; {0, 0} when the unit has no such handler.
    std::pair<std::uint_least32_t, std::uint_least32_t> Body(const std::string& handler) const;

private:
    std::vector<std::string> lines_;
};
const FormUnitSource& FormUnit();

} // namespace wintest
