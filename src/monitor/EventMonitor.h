// The event monitor "Ereignisanzeige": a tool window beside the program's
// main form that lists each handler run from the event record (the event in
// words, every change the handler made in order, a closing row), shows the
// form unit's source with the line of the selected change marked, steps
// through a run's changes, and inspects the form's components.
#pragma once

#include "monitor/Prediction.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TForm;

namespace monitor {

class Inspector;
class PredictionMode;
class SourcePane;

// One row of an entry as the monitor shows it.
struct RowView {
    QString text;
    // Where it happened: a unit's file name and line (0: nowhere to show);
    // for a change made in a helper also the handler's line that called it.
    QString unit;
    int line = 0;
    int callerLine = 0;
    QString component; // the component a change is about, for the filter
};

// One handler run, or an event that reached no handler.
struct RunView {
    std::uint64_t id = 0;
    QString title; // "Klick auf BitBtn3 „Bereinigen“ → TForm1.BitBtn3Click"
    QString event; // as the record names it: "OnClick", "OnPaint"
    bool ran = false;
    QString handler; // "BitBtn3Click"
    QString reason;  // why no handler ran
    QString unit;    // the unit that holds the handler ("quendrel.cpp")
    QString component;
    int changes = 0;
    std::vector<RowView> rows; // the closing row last
};

// Where the monitor takes its runs from: the event record, or a test's own.
class RunSource {
public:
    virtual ~RunSource() = default;
    // The ended runs after run `id`, oldest first; ids only grow.
    virtual std::vector<RunView> RunsAfter(std::uint64_t id) const = 0;
    // changed() is called whenever the source has something new; it must
    // not touch the form (it may be called while a handler runs).
    virtual void Listen(std::function<void()> changed) = 0;
    virtual void Clear() = 0;
};

// The source that reads the program's event record.
std::unique_ptr<RunSource> RecordSource();

// The form's monitor: made, hidden, on the first call, the same window on
// every later one. It places itself beside the form's window when first
// shown, and goes with the form.
QWidget* EventMonitorOf(TForm& form);

class EventMonitor : public QWidget {
public:
    EventMonitor(TForm* form, std::unique_ptr<RunSource> source, QWidget* parent = nullptr);
    ~EventMonitor() override;

    // Puts the window beside the form's window on its screen.
    void PlaceBesideForm();

    // Takes the runs the record has added since the last look (as it does by
    // itself after each run, unless paused).
    void Update();

    // What the window shows, for tests and the clipboard.
    QStringList EntryTitles() const;     // the visible entries, in order
    QStringList RowsOf(int entry) const; // an entry's rows, closing row included
    QString CopyText() const;            // the selected entries as plain text
    int SelectedEntry() const;           // among the visible ones; -1 if none
    void SelectEntry(int entry);
    int StepIndex() const { return step_; } // the row being shown; -1: none

    QTreeWidget* Log() const { return log_; }
    SourcePane* Source() const { return source_; }
    monitor::Inspector* Inspector() const { return inspector_; }
    QPushButton* PauseButton() const { return pause_; }
    QPushButton* ClearButton() const { return clear_; }
    QPushButton* CopyButton() const { return copy_; }
    QPushButton* BackButton() const { return back_; }
    QPushButton* ForwardButton() const { return forward_; }
    QComboBox* Filter() const { return filter_; }
    // "Vorhersage" (F9): hold each click for a prediction (monitor/PredictionMode.h).
    QPushButton* PredictButton() const { return predict_; }
    monitor::PredictionMode* Prediction() const { return prediction_.get(); }
    // "Vorhersagen: 7 von 9 richtig", once a prediction was made.
    QString TallyText() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct ListedRun;
    void AddRun(RunView run);
    void Fill(QTreeWidgetItem* entry);
    void ApplyFilter();
    bool Matches(const ListedRun& shown) const;
    void EntryChosen();
    void Step(int by);
    void Copy();
    void ClearLog();
    void TogglePause();
    void ShowDropped();
    void TogglePrediction();
    void Judged(std::uint64_t run, const Judgement& judgement);
    void AddVerdict(ListedRun& shown);
    const ListedRun* ListedRunOf(const QTreeWidgetItem* item) const;
    QTreeWidgetItem* CurrentEntry() const;

    TForm* form_;
    std::unique_ptr<RunSource> record_;
    std::vector<std::unique_ptr<ListedRun>> listed_;
    std::vector<RunView> held_; // taken from the record while paused
    std::uint64_t lastId_ = 0;
    std::uint64_t droppedSeen_ = 0;
    bool paused_ = false;
    bool updateDue_ = false;
    bool placed_ = false;
    int step_ = -1;
    QTreeWidgetItem* droppedRow_ = nullptr;
    std::uint64_t droppedHere_ = 0;
    QTreeWidget* log_;
    SourcePane* source_;
    monitor::Inspector* inspector_;
    QPushButton* pause_;
    QPushButton* clear_;
    QPushButton* copy_;
    QPushButton* back_;
    QPushButton* forward_;
    QComboBox* filter_;
    QPushButton* predict_;
    QLabel* tally_;
    QLabel* status_;
    std::unique_ptr<monitor::PredictionMode> prediction_;
    std::map<std::uint64_t, Judgement> verdicts_; // by run

public:
    // The row that counts the entries dropped for the bound; null while none.
    QTreeWidgetItem* DroppedRow() const { return droppedRow_; }
};

} // namespace monitor
