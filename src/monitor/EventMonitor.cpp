/*
 * Shows the event record in a window beside the form. Each run from the RunSource becomes a
 * top-level log entry whose rows are built on first expansion. Choosing a row marks its line in
 * the source pane, and the inspector follows the form live. The record's listener only schedules
 * Update(), which fetches runs after lastId_, holds them while paused and lists them otherwise;
 * held and listed runs are both capped at kKeptRuns, the surplus counted in one italic row at the
 * top. Judgements from the prediction mode are appended to their run's entry.
 */
#include "monitor/EventMonitor.h"

#include "monitor/Inspector.h"
#include "monitor/MonitorPlacement.h"
#include "monitor/PredictionMode.h"
#include "monitor/RecordWords.h"
#include "monitor/SourcePane.h"
#include "monitor/Spoken.h"
#include "vcl/EventRecord.h"
#include "vcl/GermanNumbers.h"
#include "vcl/TForm.h"
#include "vcl/detail/ScreenPlacement.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

namespace monitor {
namespace {

// The log keeps as many runs as the record; older ones go, with a row that
// says so.
using vcl::record::kKeptRuns;

// Item data: which run an entry shows; which row of it a child shows.
constexpr int kRunRole = Qt::UserRole + 1;
// Set only on a child that shows one of the run's rows, holding its index into run.rows; verdict
// lines carry no such role, which is how EntryChosen tells them apart.
constexpr int kRowRole = Qt::UserRole + 2;

// A screen reader hears a list by its name as it takes the focus, and an
// entry only when the current one changes while the list holds the focus:
// the current entry set beforehand (the newest, as the window opens) would
// go unheard. So once the focus is in, by a key or the window's activation,
// the current entry is made current anew, through the view's own path.
class CurrentSpokenOnFocus : public QObject {
public:
    // Parented to the list it watches, so it is deleted with it and the bare new below needs no
    // delete.
    explicit CurrentSpokenOnFocus(QTreeWidget* list) : QObject(list), list_(list) {
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // A mouse click makes an entry current itself, so only focus by keyboard or window
        // activation is handled here.
        if (event->type() == QEvent::FocusIn &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason) {
            // After the list's own focus event, which follows this one.
            QTimer::singleShot(0, this, [this] { SayCurrent(); });
        }
        // Returns false so the list still receives every event, the focus event included.
        return false;
    }

private:
    void SayCurrent() {
        const QModelIndex current = list_->currentIndex();
        if (!current.isValid() || !list_->hasFocus()) {
            return;
        }
        // The selection stays as it is.
        QItemSelectionModel* selection = list_->selectionModel();
        // Setting the current index to nothing and back makes the view report a current change,
        // which is what gets spoken.
        selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        selection->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    }

    QTreeWidget* list_;
};

// German digit grouping for the dropped-count row, as vcl::GroupedDecimal formats it.
QString GermanNumber(std::uint64_t value) {
    return QString::fromStdString(vcl::GroupedDecimal(value));
}

} // namespace

// A run as the log holds it, and its item.
struct EventMonitor::ListedRun {
    RunView run;
    // The top-level entry in log_; AddRun deletes it when its run falls beyond kKeptRuns, and
    // ClearLog's log_->clear() deletes it with the rest.
    QTreeWidgetItem* item = nullptr;
    // Set once Fill has added the child rows; before that, verdict lines wait in verdict and Fill
    // adds them after the run's rows.
    bool filled = false;
    QStringList verdict; // the prediction's rows, after the run's own
};

// Builds the log, source pane, inspector and buttons, wires them, and lists the runs already
// recorded; a null source leaves the log empty, and a null form leaves the filter with only its
// first item.
EventMonitor::EventMonitor(TForm* form, std::unique_ptr<RunSource> source, QWidget* parent)
    : QWidget(parent, Qt::Window), form_(form), record_(std::move(source)), log_(new QTreeWidget),
      source_(new SourcePane), inspector_(new monitor::Inspector(form)),
      pause_(new QPushButton(QStringLiteral("&Pause"))),
      clear_(new QPushButton(QStringLiteral("&Leeren"))),
      copy_(new QPushButton(QStringLiteral("&Kopieren"))),
      back_(new QPushButton(QStringLiteral("Schritt &zur\u00FCck"))),
      forward_(new QPushButton(QStringLiteral("Schritt &vor"))), filter_(new QComboBox),
      predict_(new QPushButton(QStringLiteral("Vo&rhersage"))), tally_(new QLabel),
      status_(new QLabel) {
    setWindowTitle(QStringLiteral("Ereignisanzeige"));
    setObjectName(QStringLiteral("Ereignisanzeige"));
    // Closing only hides the window, so its log, held runs and placement remain for the next show.
    setAttribute(Qt::WA_DeleteOnClose, false);

    log_->setObjectName(QStringLiteral("log"));
    log_->setAccessibleName(QStringLiteral("Ereignisse"));
    log_->setHeaderHidden(true);
    log_->setColumnCount(1);
    // Several entries can be selected for copying; CopyText takes the whole entry when any of its
    // rows is selected.
    log_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    log_->setUniformRowHeights(true);
    log_->setExpandsOnDoubleClick(true);
    log_->header()->setStretchLastSection(true);
    new CurrentSpokenOnFocus(log_);

    pause_->setCheckable(true);
    pause_->setToolTip(QStringLiteral("Die Anzeige anhalten; aufgezeichnet wird weiter"));
    clear_->setToolTip(QStringLiteral("Alle Eintr\u00E4ge aus der Anzeige entfernen"));
    copy_->setToolTip(
        QStringLiteral("Die ausgew\u00E4hlten Eintr\u00E4ge als Text in die Zwischenablage"));
    back_->setToolTip(QStringLiteral("Die vorige \u00C4nderung des Eintrags zeigen (F7)"));
    forward_->setToolTip(QStringLiteral("Die n\u00E4chste \u00C4nderung des Eintrags zeigen (F8)"));
    filter_->setObjectName(QStringLiteral("filter"));
    filter_->setAccessibleName(QStringLiteral("Filter nach Komponente"));
    // Index 0 means no filter; Matches compares the other items' text with the components of runs
    // and rows.
    filter_->addItem(QStringLiteral("Alle Komponenten"));
    if (form_ != nullptr) {
        for (const auto& component : form_->Components()) {
            filter_->addItem(QString::fromStdString(component->Name()));
        }
    }
    auto* filterLabel = new QLabel(QStringLiteral("&Filter:"));
    filterLabel->setBuddy(filter_);
    status_->setObjectName(QStringLiteral("status"));
    predict_->setCheckable(true);
    predict_->setToolTip(QStringLiteral("Vor jedem Handler fragen, was er \u00E4ndern wird (F9)"));
    tally_->setObjectName(QStringLiteral("tally"));
    // Judgements arrive through this callback, tagged with the id of the run they belong to.
    prediction_ = std::make_unique<PredictionMode>(
        this, [this](std::uint64_t run, const Judgement& judgement) { Judged(run, judgement); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addSpacing(12);
    buttons->addWidget(pause_);
    buttons->addWidget(clear_);
    buttons->addWidget(copy_);
    buttons->addSpacing(12);
    buttons->addWidget(filterLabel);
    buttons->addWidget(filter_);
    buttons->addSpacing(12);
    buttons->addWidget(predict_);
    buttons->addWidget(tally_);
    buttons->addStretch(1);
    buttons->addWidget(status_);

    auto* logLabel = new QLabel(QStringLiteral("&Ereignisse"));
    logLabel->setBuddy(log_);
    auto* sourceLabel = new QLabel(QStringLiteral("&Quelltext"));
    sourceLabel->setBuddy(source_);
    const auto titled = [](QLabel* label, QWidget* body) {
        auto* pane = new QWidget;
        auto* layout = new QVBoxLayout(pane);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(label);
        layout->addWidget(body);
        return pane;
    };
    // Log and source share most of the width, the inspector less (5 : 5 : 3); no pane can be
    // collapsed to nothing.
    auto* split = new QSplitter(Qt::Horizontal);
    split->addWidget(titled(logLabel, log_));
    split->addWidget(titled(sourceLabel, source_));
    split->addWidget(inspector_);
    split->setChildrenCollapsible(false);
    split->setStretchFactor(0, 5);
    split->setStretchFactor(1, 5);
    split->setStretchFactor(2, 3);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split, 1);
    layout->addLayout(buttons);

    // Tab: log, source, inspector, then the buttons.
    setTabOrder(log_, source_);
    setTabOrder(source_, inspector_->Components());
    setTabOrder(inspector_->Components(), inspector_->Details());
    // The inspector's editor follows its details, in the order it set.
    setTabOrder(inspector_->ResetButton(), back_);
    setTabOrder(back_, forward_);
    setTabOrder(forward_, pause_);
    setTabOrder(pause_, clear_);
    setTabOrder(clear_, copy_);
    setTabOrder(copy_, filter_);
    setTabOrder(filter_, predict_);

    // Rows are built only when an entry is first expanded, not when it is listed.
    connect(log_, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { Fill(item); });
    connect(log_, &QTreeWidget::currentItemChanged, this, [this] { EntryChosen(); });
    // Enter (or a double click) opens an entry and shows its first change.
    connect(log_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        // Only run entries react: child rows have a parent, and the dropped-count row has no run
        // id, so ListedRunOf gives null for it.
        if (item->parent() == nullptr && ListedRunOf(item) != nullptr) {
            log_->setCurrentItem(item);
            // Making the entry current leaves step_ at -1 through EntryChosen, so Step(+1) lands
            // on its first row that has a source line.
            Step(+1);
        }
    });
    connect(back_, &QPushButton::clicked, this, [this] { Step(-1); });
    connect(forward_, &QPushButton::clicked, this, [this] { Step(+1); });
    connect(pause_, &QPushButton::toggled, this, [this] { TogglePause(); });
    connect(clear_, &QPushButton::clicked, this, [this] { ClearLog(); });
    connect(copy_, &QPushButton::clicked, this, [this] { Copy(); });
    connect(filter_, &QComboBox::currentIndexChanged, this, [this] { ApplyFilter(); });
    connect(predict_, &QPushButton::toggled, this, [this] { TogglePrediction(); });
    auto* predictKey = new QShortcut(QKeySequence(Qt::Key_F9), this);
    // F9 toggles the button, whose toggled signal runs TogglePrediction, so key and button always
    // share one state.
    connect(predictKey, &QShortcut::activated, predict_, &QPushButton::toggle);
    for (auto [key, by] : {std::pair{Qt::Key_F7, -1}, std::pair{Qt::Key_F8, +1}}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, this, [this, by = by] { Step(by); });
    }
    // A widget shortcut: the platform's copy key copies entries only while the log has the focus,
    // leaving copy in the source pane to that pane.
    auto* copyKey = new QShortcut(QKeySequence::Copy, log_, nullptr, nullptr, Qt::WidgetShortcut);
    connect(copyKey, &QShortcut::activated, this, [this] { Copy(); });

    if (record_) {
        // After the run, not inside it: the handler's own window paints first.
        record_->Listen([this] {
            // Closed, the monitor costs nothing; it catches up when shown.
            if (!updateDue_ && isVisible()) {
                // updateDue_ folds every run recorded before the event loop gets back into a
                // single Update.
                updateDue_ = true;
                QTimer::singleShot(0, this, [this] { Update(); });
            }
        });
    }
    resize(1500, 380);
    // Lists what was recorded before the monitor existed; the listener schedules nothing while the
    // window is hidden, and showEvent catches up then.
    Update();
    // The form first: its caption and its creation handler.
    if (QTreeWidget* components = inspector_->Components(); components->topLevelItemCount() > 0) {
        components->setCurrentItem(components->topLevelItem(0));
    }
}

EventMonitor::~EventMonitor() {
    // Before the log goes: a prediction judged now has nowhere to show.
    prediction_.reset();
}

void EventMonitor::PlaceBesideForm() {
    QWidget* main = form_ != nullptr ? form_->Handle()->window() : nullptr;
    // Without a form it goes on the primary screen, with an empty main frame.
    QScreen* screen = main != nullptr ? main->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect mainFrame = main != nullptr ? main->frameGeometry() : QRect();
    // The frame the window system will add, known only once shown.
    const QMargins frame = vcl::FrameMargins(this);
    // Sizes are passed with the frame added because PlaceBeside gets the main window's outer
    // frame; the result is shrunk back for resize, while move takes the outer top-left, as move
    // does for a top-level window.
    const QSize wanted = QSize(1500, 400).grownBy(frame);
    const QSize least = QSize(640, 260).grownBy(frame);
    const QRect outer = PlaceBeside(mainFrame, screen->availableGeometry(), wanted, least);
    resize(outer.size().shrunkBy(frame));
    move(outer.topLeft());
}

void EventMonitor::showEvent(QShowEvent* event) {
    // Catches up on the runs recorded while hidden, since the listener scheduled nothing then.
    Update();
    // Placed once, where the main window stands then; afterwards the user's.
    if (!placed_) {
        placed_ = true;
        PlaceBesideForm();
        // The reader starts at the newest entry.
        if (log_->currentItem() == nullptr && !listed_.empty()) {
            log_->setCurrentItem(listed_.back()->item);
        }
        log_->setFocus(Qt::OtherFocusReason);
    }
    QWidget::showEvent(event);
}

void EventMonitor::hideEvent(QHideEvent* event) {
    // No box may ask while the monitor that shows the verdict is closed.
    predict_->setChecked(false);
    QWidget::hideEvent(event);
}

void EventMonitor::TogglePrediction() {
    prediction_->SetOn(predict_->isChecked());
    status_->setText(predict_->isChecked()
                         ? QStringLiteral("Vorhersage: jeder Klick wartet auf eine Vorhersage")
                         : QString());
    Say(this, SpokenPredictionMode(predict_->isChecked()));
}

QString EventMonitor::TallyText() const {
    return tally_->text();
}

void EventMonitor::Judged(std::uint64_t run, const Judgement& judgement) {
    // A later judgement for the same run replaces the stored one and the tally, but AddVerdict
    // adds rows only to an entry that has none yet.
    verdicts_[run] = judgement;
    tally_->setText(prediction_->Tally());
    // Already listed (a paused log lists it later): its rows follow at once.
    for (auto& shown : listed_) {
        if (shown->run.id == run) {
            AddVerdict(*shown);
        }
    }
    Say(this, SpokenVerdict(judgement, prediction_->Tally()));
}

void EventMonitor::AddVerdict(ListedRun& shown) {
    const auto found = verdicts_.find(shown.run.id);
    // With no judgement yet, or its lines already added, nothing happens, so calling this from
    // both AddRun and Judged never doubles the lines.
    if (found == verdicts_.end() || !shown.verdict.isEmpty()) {
        return;
    }
    const Judgement& judgement = found->second;
    shown.verdict << (judgement.right ? QStringLiteral("Vorhersage: richtig")
                                      : QStringLiteral("Vorhersage: nicht ganz richtig"));
    for (const VerdictRow& row : judgement.rows) {
        shown.verdict << QStringLiteral("  ") + row.Text();
    }
    // The first line, right or not quite right, is appended to the entry's title; the expand
    // indicator is shown even for a run that did not run.
    shown.item->setText(0,
                        shown.item->text(0) + QStringLiteral(" \u2013 ") + shown.verdict.front());
    shown.item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    // Unfilled, the entry gets its lines from Fill later, after the run's rows.
    if (shown.filled) {
        for (const QString& line : shown.verdict) {
            shown.item->addChild(new QTreeWidgetItem({line}));
        }
    }
}

void EventMonitor::Update() {
    updateDue_ = false;
    if (!record_) {
        return;
    }
    // lastId_ keeps the highest id fetched, so each run is taken once however often Update runs.
    std::vector<RunView> runs = record_->RunsAfter(lastId_);
    for (RunView& run : runs) {
        lastId_ = std::max(lastId_, run.id);
        held_.push_back(std::move(run));
    }
    // Paused, the runs wait (no more than the log would keep anyway).
    if (held_.size() > kKeptRuns) {
        // With N+5 runs held and kKeptRuns at N, the five oldest go and are counted in
        // droppedHere_ for the dropped-count row.
        droppedHere_ += held_.size() - kKeptRuns;
        held_.erase(held_.begin(),
                    held_.begin() + static_cast<std::ptrdiff_t>(held_.size() - kKeptRuns));
    }
    if (!paused_ && !held_.empty()) {
        std::vector<RunView> adding;
        // The swap empties held_, so the same runs are never listed twice.
        adding.swap(held_);
        // One announcement for what came in, however many runs that was:
        // the newest that is not a paint. The window system sets off a paint
        // whenever a window opens or is uncovered; said each time, it would
        // drown out what the user did.
        const auto heard = std::find_if(adding.rbegin(), adding.rend(), [](const RunView& run) {
            return run.event != QLatin1String("OnPaint");
        });
        if (heard != adding.rend()) {
            Say(this, SpokenRun(*heard));
        }
        for (RunView& run : adding) {
            AddRun(std::move(run));
        }
    }
    // The inspector follows the window live, paused or not.
    if (!runs.empty()) {
        inspector_->Refresh();
    }
}

void EventMonitor::AddRun(RunView run) {
    auto shown = std::make_unique<ListedRun>();
    auto* item = new QTreeWidgetItem;
    QString text = run.title;
    // A run that did not run shows its reason, greyed and italic, and gets no expand indicator of
    // its own.
    if (!run.ran) {
        text += QStringLiteral(" \u2013 ") + run.reason;
        QFont font = log_->font();
        font.setItalic(true);
        item->setFont(0, font);
        item->setForeground(0, palette().brush(QPalette::Disabled, QPalette::Text));
    } else {
        item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    }
    item->setText(0, text);
    item->setData(0, kRunRole, QVariant::fromValue<qulonglong>(run.id));
    shown->item = item;
    shown->run = std::move(run);
    AddVerdict(*shown);
    log_->addTopLevelItem(item);
    // Read after adding: with only this item in the log, or nothing current, the log scrolls to
    // follow new entries; with an entry chosen, the view stays where the reader is.
    const bool wasAtEnd = log_->topLevelItemCount() <= 1 || CurrentEntry() == nullptr;
    item->setHidden(!Matches(*shown));
    listed_.push_back(std::move(shown));
    // Deleting the oldest items removes them from the tree before their ListedRun go; listed_
    // stays in id order, which ListedRunOf relies on.
    if (listed_.size() > kKeptRuns) {
        const std::size_t excess = listed_.size() - kKeptRuns;
        for (std::size_t i = 0; i < excess; ++i) {
            delete listed_[i]->item;
        }
        listed_.erase(listed_.begin(), listed_.begin() + static_cast<std::ptrdiff_t>(excess));
        droppedHere_ += excess;
    }
    ShowDropped();
    // An entry hidden by the filter is not scrolled to.
    if (wasAtEnd && !item->isHidden()) {
        log_->scrollToItem(item);
    }
}

void EventMonitor::ShowDropped() {
    if (droppedHere_ == 0) {
        return;
    }
    // Made once and kept at the top; only enabled, not selectable, and without a run id, so copy,
    // stepping and the filter all pass it by.
    if (droppedRow_ == nullptr) {
        droppedRow_ = new QTreeWidgetItem;
        QFont font = log_->font();
        font.setItalic(true);
        droppedRow_->setFont(0, font);
        droppedRow_->setFlags(Qt::ItemIsEnabled);
        log_->insertTopLevelItem(0, droppedRow_);
    }
    droppedRow_->setText(0, QStringLiteral("%1 \u00E4ltere Eintr\u00E4ge verworfen "
                                           "(es bleiben die letzten %2)")
                                .arg(GermanNumber(droppedHere_))
                                .arg(GermanNumber(kKeptRuns)));
}

const EventMonitor::ListedRun* EventMonitor::ListedRunOf(const QTreeWidgetItem* item) const {
    if (item == nullptr) {
        return nullptr;
    }
    // A child row stands for its parent entry, so any row of a run finds that run.
    const QTreeWidgetItem* entry = item->parent() != nullptr ? item->parent() : item;
    const auto id = entry->data(0, kRunRole).toULongLong();
    // The dropped-count row carries no run id and so finds no run.
    if (!entry->data(0, kRunRole).isValid()) {
        return nullptr;
    }
    // Runs are in id order.
    const auto at = std::lower_bound(listed_.begin(), listed_.end(), id,
                                     [](const auto& s, std::uint64_t v) { return s->run.id < v; });
    // An id whose run has already been dropped gives null.
    return at != listed_.end() && (*at)->run.id == id ? at->get() : nullptr;
}

QTreeWidgetItem* EventMonitor::CurrentEntry() const {
    QTreeWidgetItem* item = log_->currentItem();
    if (item == nullptr) {
        return nullptr;
    }
    return item->parent() != nullptr ? item->parent() : item;
}

void EventMonitor::Fill(QTreeWidgetItem* entry) {
    auto* shown = const_cast<ListedRun*>(ListedRunOf(entry));
    // Only top-level entries are filled, each of them once.
    if (shown == nullptr || shown->filled || entry->parent() != nullptr) {
        return;
    }
    shown->filled = true;
    const RunView& run = shown->run;
    QList<QTreeWidgetItem*> rows;
    for (std::size_t i = 0; i < run.rows.size(); ++i) {
        auto* row = new QTreeWidgetItem({run.rows[i].text});
        // The child's index equals its row's index, which Step relies on when it picks
        // entry->child(next).
        row->setData(0, kRowRole, static_cast<int>(i));
        rows << row;
    }
    // Verdict lines follow the rows and carry no row role.
    for (const QString& line : shown->verdict) {
        rows << new QTreeWidgetItem({line});
    }
    entry->addChildren(rows);
}

bool EventMonitor::Matches(const ListedRun& shown) const {
    // Index 0, "Alle Komponenten", or no choice at all (-1) matches every run.
    if (filter_->currentIndex() <= 0) {
        return true;
    }
    const QString component = filter_->currentText();
    if (shown.run.component == component) {
        return true;
    }
    // A run also matches when any of its rows concerns the component, not only when its event came
    // from it.
    return std::any_of(shown.run.rows.begin(), shown.run.rows.end(),
                       [&](const RowView& row) { return row.component == component; });
}

// The dropped-count row is not in listed_ and so stays shown whatever the filter.
void EventMonitor::ApplyFilter() {
    for (const auto& shown : listed_) {
        shown->item->setHidden(!Matches(*shown));
    }
}

void EventMonitor::EntryChosen() {
    QTreeWidgetItem* item = log_->currentItem();
    const ListedRun* shown = ListedRunOf(item);
    if (shown == nullptr) {
        // step_ -1 means no row chosen, so Step starts before the first row.
        step_ = -1;
        return;
    }
    const RunView& run = shown->run;
    source_->ShowUnit(run.unit);
    // Verdict lines have no row role and are handled like the entry itself.
    const QVariant row = item->parent() != nullptr ? item->data(0, kRowRole) : QVariant();
    if (!row.isValid()) {
        // The entry itself: its handler, nothing marked yet.
        step_ = -1;
        source_->Mark(0);
        source_->ScrollToHandler(run.handler);
        return;
    }
    step_ = row.toInt();
    const RowView& view = run.rows[static_cast<std::size_t>(step_)];
    // The row's own unit may differ from the run's; when the row has no line or its unit cannot be
    // shown, the handler is shown instead.
    if (view.line > 0 && source_->ShowUnit(view.unit)) {
        source_->Mark(view.line, view.callerLine);
    } else {
        // A row that happened nowhere in the source (the closing row).
        source_->Mark(0);
        source_->ScrollToHandler(run.handler);
    }
}

void EventMonitor::Step(int by) {
    // Works from the entry, so stepping from a chosen row or from the entry itself moves within
    // the same run.
    QTreeWidgetItem* entry = CurrentEntry();
    const ListedRun* shown = ListedRunOf(entry);
    if (shown == nullptr) {
        return;
    }
    // The rows that happened at a line of the source, in their order.
    const std::vector<RowView>& rows = shown->run.rows;
    int next = step_;
    do {
        next += by;
    } while (next >= 0 && next < static_cast<int>(rows.size()) &&
             rows[static_cast<std::size_t>(next)].line <= 0);
    if (next < 0 || next >= static_cast<int>(rows.size())) {
        return; // at the first or the last change already
    }
    entry->setExpanded(true); // fills it
    // Verdict lines come after all the rows, so index next always finds a row, never a verdict
    // line.
    if (QTreeWidgetItem* row = entry->child(next)) {
        // Selecting the row marks it in the source (EntryChosen).
        log_->setCurrentItem(row);
        log_->scrollToItem(row);
    }
}

// Titles of the visible entries only, in log order, verdict suffix included; the dropped-count row
// is never among them.
QStringList EventMonitor::EntryTitles() const {
    QStringList titles;
    for (const auto& shown : listed_) {
        if (!shown->item->isHidden()) {
            titles << shown->item->text(0);
        }
    }
    return titles;
}

// entry counts visible entries from 0, as EntryTitles lists them; the entry is filled first, so
// the rows include verdict lines, and an index out of range gives an empty list.
QStringList EventMonitor::RowsOf(int entry) const {
    QStringList rows;
    int visible = -1;
    for (const auto& shown : listed_) {
        if (!shown->item->isHidden() && ++visible == entry) {
            const_cast<EventMonitor*>(this)->Fill(shown->item);
            for (int i = 0; i < shown->item->childCount(); ++i) {
                rows << shown->item->child(i)->text(0);
            }
            break;
        }
    }
    return rows;
}

// Gives -1 when nothing is current, or when the current entry is hidden or is the dropped-count
// row.
int EventMonitor::SelectedEntry() const {
    const QTreeWidgetItem* entry = CurrentEntry();
    int visible = -1;
    for (const auto& shown : listed_) {
        if (!shown->item->isHidden()) {
            ++visible;
            if (shown->item == entry) {
                return visible;
            }
        }
    }
    return -1;
}

// An index out of range changes nothing.
void EventMonitor::SelectEntry(int entry) {
    int visible = -1;
    for (const auto& shown : listed_) {
        if (!shown->item->isHidden() && ++visible == entry) {
            log_->setCurrentItem(shown->item);
            return;
        }
    }
}

QString EventMonitor::CopyText() const {
    // Whole entries, in the log's order, for any of their rows selected.
    QStringList out;
    for (const auto& shown : listed_) {
        // A run counts when its entry or any filled row is selected; its text comes from run.rows
        // and the verdict, so it is the same whether or not the entry was ever expanded.
        bool selected = shown->item->isSelected();
        for (int i = 0; !selected && i < shown->item->childCount(); ++i) {
            selected = shown->item->child(i)->isSelected();
        }
        if (!selected || shown->item->isHidden()) {
            continue;
        }
        out << shown->item->text(0);
        for (const RowView& row : shown->run.rows) {
            out << QStringLiteral("    ") + row.text;
        }
        for (const QString& line : shown->verdict) {
            out << QStringLiteral("    ") + line;
        }
    }
    // Each line ends in a newline, the last one included; nothing selected gives an empty string.
    return out.isEmpty() ? QString() : out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void EventMonitor::Copy() {
    const QString text = CopyText();
    if (text.isEmpty()) {
        status_->setText(QStringLiteral("Nichts ausgew\u00E4hlt"));
        return;
    }
    QGuiApplication::clipboard()->setText(text);
    status_->setText(QStringLiteral("Kopiert"));
}

void EventMonitor::ClearLog() {
    if (record_) {
        // Clears the record itself as well, not only what this window shows.
        record_->Clear();
    }
    held_.clear();
    log_->clear();
    listed_.clear();
    // log_->clear() has already deleted every item, the dropped-count row among them, so the
    // pointer is only reset.
    droppedRow_ = nullptr;
    droppedHere_ = 0;
    step_ = -1;
    source_->Mark(0);
    status_->setText(QStringLiteral("Geleert"));
}

void EventMonitor::TogglePause() {
    // While paused, Update keeps fetching runs into held_ and refreshing the inspector, but lists
    // nothing.
    paused_ = pause_->isChecked();
    pause_->setText(paused_ ? QStringLiteral("&Weiter") : QStringLiteral("&Pause"));
    status_->setText(paused_ ? QStringLiteral("Angehalten \u2013 es wird weiter aufgezeichnet")
                             : QString());
    // Resuming lists the held runs at once instead of waiting for the next recorded run.
    if (!paused_) {
        Update();
    }
}

} // namespace monitor
