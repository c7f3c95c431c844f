// The event monitor "Ereignisanzeige": a tool window beside the program's
// main form that lists each handler run from the event record (the event in
// words, every change the handler made in order, a closing row), shows the
// form unit's source with the line of the selected change marked, steps
// through a run's changes, and inspects the form's components.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TForm;

namespace monitor {

class Inspector;
class SourcePane;

// One row of an entry as the monitor shows it.
struct RowView {
    QString text;
    // Where the change was made: a unit's file name and line; for a change
    // made in a helper also the handler's line that called the helper.
    QString unit;
    int line = 0;
    int callerLine = 0;
    // The property's full name ("BitBtn2.Enabled") for a change; empty for
    // other rows.
    std::string property;
    QString component; // the component the row is about, for the filter
};

// One handler run, or an event that reached no handler.
struct RunView {
    std::uint64_t id = 0;
    QString title;   // "Klick auf BitBtn3 „Bereinigen“ → TForm1.BitBtn3Click"
    QString handler; // "BitBtn3Click"; empty if no handler was reached
    QString reason;  // why no handler was reached
    QString unit;    // the handler's unit ("quendrel.cpp")
    QString component;
    int changes = 0; // property changes, passes left out of the rows included
    std::vector<RowView> rows;
    bool ended = true;
};

// Where the monitor takes its runs from: the event record, or a test's own.
class RunSource {
public:
    virtual ~RunSource() = default;
    // The runs kept, oldest first, with ids that only grow.
    virtual std::vector<RunView> RunsAfter(std::uint64_t id) const = 0;
    // How many runs the record has dropped since it started.
    virtual std::uint64_t Dropped() const = 0;
    // Called whenever a run has ended or was dropped.
    virtual void Listen(std::function<void()> changed) = 0;
};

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
    int StepIndex() const { return step_; } // the row being shown; -1 before the first

    QTreeWidget* Log() const { return log_; }
    SourcePane* Source() const { return source_; }
    monitor::Inspector* Inspector() const { return inspector_; }
    QPushButton* PauseButton() const { return pause_; }
    QPushButton* ClearButton() const { return clear_; }
    QPushButton* CopyButton() const { return copy_; }
    QPushButton* BackButton() const { return back_; }
    QPushButton* ForwardButton() const { return forward_; }
    QComboBox* Filter() const { return filter_; }

    // The handler that last set a property, as far as the record knows.
    QString SetBy(const std::string& property) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Shown;
    void AddRun(RunView run);
    void Fill(QTreeWidgetItem* entry);
    void ApplyFilter();
    bool Matches(const Shown& shown) const;
    void EntryChosen();
    void Step(int by);
    void ShowRow(const Shown& shown, int row);
    void Copy();
    void ClearLog();
    void TogglePause();
    void Announce(const RunView& run);
    void ShowDropped();
    const Shown* ShownOf(const QTreeWidgetItem* item) const;
    QTreeWidgetItem* CurrentEntry() const;

    TForm* form_;
    std::unique_ptr<RunSource> record_;
    std::vector<std::unique_ptr<Shown>> shown_;
    std::vector<RunView> held_; // taken from the record while paused
    std::uint64_t lastId_ = 0;
    std::uint64_t droppedSeen_ = 0;
    bool paused_ = false;
    bool updateDue_ = false;
    bool placed_ = false;
    int step_ = -1;
    std::unordered_map<std::string, QString> setBy_;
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
    QLabel* status_;

public:
    // The row that counts the entries dropped for the bound; null while none.
    QTreeWidgetItem* DroppedRow() const { return droppedRow_; }
};

} // namespace monitor
