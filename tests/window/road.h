// The road through the window, step by step, with the runs each step must
// leave in the event record: the event in words, the handler (or why none
// ran), and every change in order with the line of the form unit that made
// it. The record's tests check the record against it; the monitor's walk
// the same road and check that the monitor shows what the record holds.
#pragma once

#include <functional>
#include <ostream>
#include <string>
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

} // namespace wintest
