#include "monitor/PredictionMode.h"

#include "monitor/PredictionBox.h"
#include "vcl/EventRecord.h"
#include "vcl/TForm.h"

#include <QPointer>

namespace monitor {

PredictionMode::PredictionMode(QWidget* boxParent, Judged judged)
    : boxParent_(boxParent), judged_(std::move(judged)) {
    // The held event's entry is the next run the record starts.
    listening_ =
        vcl::record::Listen([this](vcl::record::Notice notice, const vcl::record::Run* run) {
            if (notice == vcl::record::Notice::RunStarted && pending_ && pending_->awaitingRun &&
                run != nullptr) {
                pending_->run = run->number;
                pending_->awaitingRun = false;
            }
        });
}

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

QString PredictionMode::Tally() const {
    return QStringLiteral("Vorhersagen: %1 von %2 richtig").arg(right_).arg(made_);
}

std::optional<std::string> PredictionMode::Before(const vcl::HeldEvent& event) {
    // Only what a learner sets off; painting is the window's own business.
    const TForm* form = event.control != nullptr ? event.control->Form() : nullptr;
    if (event.event != "OnClick" || form == nullptr || pending_) {
        return std::nullopt;
    }
    QString title =
        QString::fromUtf8(event.words.data(), static_cast<qsizetype>(event.words.size()));
    title += event.handler.empty()
                 ? QStringLiteral(" (kein Handler gebunden)")
                 : QStringLiteral(" \u2192 ") + QString::fromStdString(event.form) +
                       QLatin1Char('.') + QString::fromStdString(event.handler);
    Pending pending;
    pending.form = form;
    pending.watched = WatchedProperties(*form);
    pending.before = ReadValues(*form, pending.watched);

    PredictionBox box(title, pending.watched, boxParent_);
    box.setWindowModality(Qt::ApplicationModal);
    if (asking_) {
        asking_(box);
    }
    const QPointer<QWidget> control = event.control->Handle();
    const bool run = box.exec() == QDialog::Accepted;
    if (!run || control == nullptr) {
        return std::string("in der Vorhersage abgebrochen \u2013 kein Handler aufgerufen");
    }
    pending.ticked = box.Ticked();
    pending.handlerTicked = box.HandlerTicked();
    pending_ = std::move(pending);
    return std::nullopt;
}

void PredictionMode::After(const vcl::HeldEvent& event) {
    if (!pending_) {
        return;
    }
    Pending pending = std::move(*pending_);
    pending_.reset();
    const std::vector<std::string> after = ReadValues(*pending.form, pending.watched);
    const Judgement judgement = Judge(pending.handlerTicked, event.reason.empty(), pending.watched,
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
