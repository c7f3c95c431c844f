// "Vorhersage": while on, every click a learner sets off on a form (a button,
// a radio item, an up-down arrow) is held before its handler runs, and the
// monitor's box asks what will change. "Ausführen" lets the event go on
// exactly as it would have; "Abbrechen" drops it, recorded as an event that
// reached no handler. After the run the prediction is judged property by
// property against what changed, and counted. Painting and creation are
// never held. Off, it is not installed and costs nothing.
#pragma once

#include "monitor/Prediction.h"
#include "vcl/EventHold.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;
class TForm;

namespace monitor {

class PredictionBox;

class PredictionMode : public vcl::EventHold {
public:
    // judged(run, judgement) is called after each predicted event; run is
    // the number of its entry in the record (0: not known).
    using Judged = std::function<void(std::uint64_t run, const Judgement& judgement)>;
    PredictionMode(QWidget* boxParent, Judged judged);
    ~PredictionMode() override;
    PredictionMode(const PredictionMode&) = delete;
    PredictionMode& operator=(const PredictionMode&) = delete;

    void SetOn(bool on);
    bool On() const { return on_; }

    int Made() const { return made_; }
    int Right() const { return right_; }
    // "Vorhersagen: 7 von 9 richtig"
    QString Tally() const;

    // Called with each box just before it opens, for tests that answer it.
    void WhenAsking(std::function<void(PredictionBox&)> asking) { asking_ = std::move(asking); }

    bool Before(const vcl::HeldEvent& event) override;
    void After(const vcl::HeldEvent& event) override;

private:
    struct Pending {
        const TForm* form = nullptr;
        std::vector<Watched> watched;
        std::vector<std::string> before;
        std::vector<bool> ticked;
        bool handlerTicked = true;
        std::uint64_t run = 0;
        bool awaitingRun = true;
    };
    QWidget* boxParent_;
    Judged judged_;
    std::function<void(PredictionBox&)> asking_;
    std::optional<Pending> pending_;
    bool on_ = false;
    int made_ = 0;
    int right_ = 0;
    int listening_ = -1;
};

} // namespace monitor
