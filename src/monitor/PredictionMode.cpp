/*
 * Holds each click on a form's component for a prediction and judges it after the handler ran.
 * SetOn installs this object as the event hold. Before opens a PredictionBox, reads the watched
 * values and stores a pending prediction. The record listener gives that prediction the number of
 * the next run that starts. After reads the values again, judges them, updates the tally and
 * reports to judged_. Only one prediction is pending at a time.
 */
#include "monitor/PredictionMode.h"

#include "monitor/PredictionBox.h"
#include "monitor/RecordWords.h"
#include "vcl/EventRecord.h"
#include "vcl/TForm.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace monitor {

PredictionMode::PredictionMode(QWidget* boxParent, Judged judged)
    : boxParent_(boxParent), judged_(std::move(judged)) {
    // The held event's entry is the next run the record starts.
    listening_ =
        vcl::record::Listen([this](vcl::record::Notice notice, const vcl::record::Run* run) {
            // Only a pending prediction still waiting for its run takes a number, so later runs in
            // the same event do not replace it.
            if (notice == vcl::record::Notice::RunStarted && pending_ && pending_->awaitingRun &&
                run != nullptr) {
                pending_->run = run->number;
                pending_->awaitingRun = false;
            }
        });
}

// SetOn(false) removes the hold only if this object is the installed one, then the listener is
// removed.
PredictionMode::~PredictionMode() {
    SetOn(false);
    vcl::record::StopListening(listening_);
}

void PredictionMode::SetOn(bool on) {
    on_ = on;
    if (on) {
        vcl::HoldEvents(this);
    } else if (vcl::EventHoldInstalled() == this) {
        vcl::HoldEvents(nullptr);
    }
}

// With 3 of 5 right it reads "Vorhersagen: 3 von 5 richtig".
QString PredictionMode::Tally() const {
    return QStringLiteral("Vorhersagen: %1 von %2 richtig").arg(right_).arg(made_);
}

bool PredictionMode::Before(const vcl::HeldEvent& event) {
    // Only what a learner sets off; painting is the window's own business.
    const TForm* form = event.control != nullptr ? event.control->Form() : nullptr;
    // Returns false without asking for any event that is not OnClick, for a control outside a
    // form, and while a prediction is pending.
    if (event.binding != "OnClick" || form == nullptr || pending_) {
        return false;
    }
    vcl::record::Run asRun;
    // Only the Event part of the run is filled from the description, which is enough for
    // EventWords.
    static_cast<vcl::record::Event&>(asRun) = event.described;
    QString title = EventWords(asRun);
    title += event.described.handler.empty()
                 ? QStringLiteral(" (kein Handler gebunden)")
                 : QStringLiteral(" \u2192 ") + QString::fromStdString(event.described.form) +
                       QLatin1Char('.') + QString::fromStdString(event.described.handler);
    Pending pending;
    pending.form = form;
    pending.watched = WatchedProperties(*form);
    // Values are read before the box opens, so they show the state before the event.
    pending.before = ReadValues(*form, pending.watched);

    PredictionBox box(title, pending.watched, boxParent_);
    box.setWindowModality(Qt::ApplicationModal);
    if (asking_) {
        asking_(box);
    }
    // QPointer becomes null if the widget is destroyed while the modal box runs, which the checks
    // below test.
    const QPointer<QWidget> control = event.control->Handle();
    const QPointer<QWidget> learnersWindow = QApplication::activeWindow();
    const bool run = box.exec() == QDialog::Accepted;
    // Back where the learner was: a closed box leaves no window active (or
    // the monitor).
    if (learnersWindow != nullptr && learnersWindow->isVisible()) {
        learnersWindow->activateWindow();
    }
    // A cancelled box or a vanished control returns true and stores no pending prediction.
    if (!run || control == nullptr) {
        return true;
    }
    // The handler runs as it would have, in an active window: what it
    // announces is said only there. The window system answers in its own time.
    if (learnersWindow != nullptr && learnersWindow->isVisible() &&
        QApplication::activeWindow() != learnersWindow) {
        // Waits at most 500 ms for the learner's window to become active again, without handling
        // user input in the meantime.
        QEventLoop waiting;
        QTimer::singleShot(500, &waiting, &QEventLoop::quit);
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &waiting, [&] {
            if (QApplication::activeWindow() == learnersWindow) {
                waiting.quit();
            }
        });
        waiting.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // Checked again because the control may have been destroyed while the wait loop ran.
    if (control == nullptr) {
        return true;
    }
    pending.ticked = box.Ticked();
    pending.handlerTicked = box.HandlerTicked();
    pending_ = std::move(pending);
    // False together with a stored prediction; After finds it by pending_.
    return false;
}

void PredictionMode::After(const vcl::HeldEvent& event) {
    if (!pending_) {
        return;
    }
    // The pending prediction is cleared before judging, so the next click can be held even if
    // judged_ sets one off.
    Pending pending = std::move(*pending_);
    pending_.reset();
    const std::vector<std::string> after = ReadValues(*pending.form, pending.watched);
    // The handler counts as run when the event was not refused.
    const Judgement judgement =
        Judge(pending.handlerTicked, event.refusal == vcl::record::Refusal::None, pending.watched,
              pending.ticked, pending.before, after);
    ++made_;
    if (judgement.right) {
        ++right_;
    }
    if (judged_) {
        judged_(pending.run, judgement);
    }
}

} // namespace monitor
