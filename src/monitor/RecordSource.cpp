// The monitor's view of the program's event record.
#include "monitor/EmbeddedSources.h"
#include "monitor/EventMonitor.h"
#include "monitor/RecordWords.h"
#include "vcl/EventRecord.h"
#include "vcl/TForm.h"

#include <QObject>
#include <QPointer>
#include <algorithm>
#include <utility>
#include <vector>

namespace monitor {
namespace {

// The length is passed explicitly, so the view need not be NUL-terminated.
QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Unit and line are filled only when the row's location has a line above 0. The caller line is
// kept only when it lies in the same unit, and the component is set only for change rows.
RowView ViewOf(const vcl::record::Row& row) {
    RowView view;
    view.text = RowText(row);
    if (row.where.line() > 0) {
        view.unit = UnitName(row.where.file_name());
        view.line = static_cast<int>(row.where.line());
        // A helper's caller is marked where both lie in the shown unit.
        if (row.calledFrom.line() > 0 && UnitName(row.calledFrom.file_name()) == view.unit) {
            view.callerLine = static_cast<int>(row.calledFrom.line());
        }
    }
    if (row.IsChange()) {
        view.component = Utf8(row.owner);
    }
    return view;
}

// Rows are copied only for a run that reached its handler, so a refused run has an empty row list.
RunView ViewOf(const vcl::record::Run& run) {
    RunView view;
    view.id = run.number;
    view.title = TitleOf(run);
    view.event = Utf8(run.event);
    view.ran = run.ran;
    view.handler = Utf8(run.handler);
    view.reason = ReasonOf(run);
    view.component = Utf8(run.control);
    view.changes = static_cast<int>(run.Changes());
    // A change made in the monitor itself ran no handler: no closing row,
    // since nothing waited for it to paint.
    const bool edit = run.kind == vcl::record::EventKind::Edit;
    if (run.ran) {
        view.rows.reserve(run.rows.size());
        for (const vcl::record::Row& row : run.rows) {
            // Monitor edits skip their End row; every other row kind is kept in order.
            if (!(edit && row.kind == vcl::record::RowKind::End)) {
                view.rows.push_back(ViewOf(row));
            }
        }
    }
    // The unit defining "Form::Handler" is looked up first, e.g. form "TForm1" and handler
    // "BitBtn3Click" give "TForm1::BitBtn3Click". If that finds nothing, the first row that
    // carries a unit is used.
    view.unit = UnitDefining(Utf8(run.form) + QStringLiteral("::") + view.handler);
    if (view.unit.isEmpty()) {
        for (const RowView& row : view.rows) {
            if (!row.unit.isEmpty()) {
                view.unit = row.unit;
                break;
            }
        }
    }
    return view;
}

// Adapts the program-wide event record to RunSource; its only state is the listener id.
class RecordRuns : public RunSource {
public:
    // -1 means Listen was never called, so there is nothing to stop.
    ~RecordRuns() override {
        if (listening_ >= 0) {
            vcl::record::StopListening(listening_);
        }
    }

    std::vector<RunView> RunsAfter(std::uint64_t id) const override {
        std::vector<RunView> views;
        const auto& runs = vcl::record::Runs();
        // Runs are numbered in order: start from the first one after id.
        auto at = std::partition_point(runs.begin(), runs.end(),
                                       [id](const vcl::record::Run& r) { return r.number <= id; });
        // Stops at the first run that has not ended, so later runs wait until it ends and the
        // views stay in number order.
        for (; at != runs.end() && at->ended; ++at) {
            views.push_back(ViewOf(*at));
        }
        return views;
    }

    void Listen(std::function<void()> changed) override {
        listening_ = vcl::record::Listen([changed = std::move(changed)](vcl::record::Notice notice,
                                                                        const vcl::record::Run*) {
            // Only RunEnded and Cleared reach the callback; other notices are ignored.
            if (notice == vcl::record::Notice::RunEnded || notice == vcl::record::Notice::Cleared) {
                changed();
            }
        });
    }

    void Clear() override { vcl::record::Clear(); }

private:
    int listening_ = -1;
};

} // namespace

std::unique_ptr<RunSource> RecordSource() {
    return std::make_unique<RecordRuns>();
}

// Keeps one monitor per form window in a static list of guarded pointers. A live monitor whose
// form window matches is returned. Otherwise entries are pruned, a new monitor is made, and it is
// deleted together with the form window.
QWidget* EventMonitorOf(TForm& form) {
    static std::vector<std::pair<QPointer<QWidget>, QPointer<QWidget>>> made;
    for (const auto& [formWindow, monitor] : made) {
        if (formWindow == form.Handle() && monitor != nullptr) {
            return monitor;
        }
    }
    // A QPointer turns null when its object is destroyed, so this drops the entries of closed form
    // windows.
    std::erase_if(made, [](const auto& pair) { return pair.first == nullptr; });
    auto* monitor = new EventMonitor(&form, RecordSource());
    // It looks at the form, so it goes with it.
    QObject::connect(form.Handle(), &QObject::destroyed, monitor, [monitor] { delete monitor; });
    made.emplace_back(form.Handle(), monitor);
    return monitor;
}

} // namespace monitor
