// Prints what the event record costs a handler, which it does always, not
// only while the monitor or the log listens:
//  1. a handler run that changes nothing (the run opened and closed);
//  2. a change a handler makes to an edit's text, recorded (in runs of ten
//     changes, less the run itself), against the same change in a pass the
//     record leaves out (read by no one: the setter's own work);
//  3. what one recorded change keeps in memory (a run keeps every change
//     it makes, but of a loop's passes only the first 100 and the last).
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include "vcl/EventRecord.h"
#include "vcl/TApplication.h"
#include "vcl/TEdit.h"
#include "vcl/TForm.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace {

// Processor time of this thread, in nanoseconds: on a machine shared with
// other work, wall time would measure the neighbours too.
double ThreadNs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

// The median of several runs of `work`, in nanoseconds per step.
double MedianNs(int runs, int steps, const std::function<void(int)>& work) {
    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
        const double start = ThreadNs();
        work(steps);
        times.push_back((ThreadNs() - start) / steps);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    (void)argc;
    (void)argv;
    Application->Initialize();
    TForm form;
    auto* edit = form.Create<TEdit>(&form, "Edit1");
    const vcl::record::Event kClick{.form = "TForm1",
                                    .control = "Button1",
                                    .event = "OnClick",
                                    .subject = "Button1",
                                    .handler = "Button1Click"};
    const std::string texts[2] = {"Hallo Welt, ein Text von mehr als vierzig Zeichen",
                                  "Hallo Welt, ein anderer Text mit mehr als vierzig"};
    constexpr int kRuns = 7;

    const double emptyRun = MedianNs(kRuns, 20000, [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            const vcl::record::RunScope run(kClick);
        }
    });
    // Handler runs of ten changes each, as the window's handlers make them;
    // the record keeps the last 2,000 runs, so it stays at its full size.
    constexpr int kChangesPerRun = 10;
    const double runOfTen = MedianNs(kRuns, 20000, [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            const vcl::record::RunScope run(kClick);
            for (int change = 0; change < kChangesPerRun; ++change) {
                edit->SetText(texts[change & 1]);
            }
        }
    });
    const double recorded = (runOfTen - emptyRun) / kChangesPerRun;
    // The same changes in a pass the record leaves out: the setter's own work.
    const double leftOut = MedianNs(kRuns, 1000000, [&](int steps) {
        const vcl::record::RunScope run(kClick);
        for (int pass = 1; pass <= static_cast<int>(vcl::record::kKeptPasses); ++pass) {
            const vcl::record::Pass kept(vcl::source_location::current(), false);
        }
        const vcl::record::Pass pass(vcl::source_location::current(), false);
        for (int i = 0; i < steps; ++i) {
            edit->SetText(texts[i & 1]);
        }
    });
    vcl::record::Clear();

    std::printf("Event record, processor time, median of %d runs\n", kRuns);
    std::printf("  a handler run that changes nothing      %8.0f ns\n", emptyRun);
    std::printf("  a change to an edit's text, recorded    %8.0f ns\n", recorded);
    std::printf("  the same change, not recorded           %8.0f ns\n", leftOut);
    std::printf("  memory a recorded change keeps          %8zu bytes (a row)\n",
                sizeof(vcl::record::Row));
    return 0;
}
