/*
 * Builds the checklist of properties a learner may predict, reads their values, and judges a
 * prediction against what changed. WatchedProperties fixes the order. ReadValues is called with
 * that list before and after the event, and Judge compares the two readings index by index with
 * the ticks, which must follow the same order.
 */
#include "monitor/Prediction.h"

#include "monitor/PropertyText.h"
#include "vcl/vcl.h"

#include <algorithm>

namespace monitor {

// Follows the order of form.Components() and adds each component's entries one after another,
// which keeps them grouped for PredictionBox. Components of kinds not listed add nothing, and a
// status bar with no panels adds nothing.
std::vector<Watched> WatchedProperties(const TForm& form) {
    std::vector<Watched> watched;
    for (const auto& component : form.Components()) {
        const TControl& control = *component;
        const QString name = NameOf(control);
        const auto add = [&](const QString& property) { watched.push_back({name, property}); };
        if (dynamic_cast<const TBitBtn*>(&control) != nullptr) {
            add(QStringLiteral("Caption"));
            add(QStringLiteral("Enabled"));
            add(QStringLiteral("Visible"));
        } else if (dynamic_cast<const TMemo*>(&control) != nullptr ||
                   dynamic_cast<const TEdit*>(&control) != nullptr) {
            add(QStringLiteral("Text"));
        } else if (dynamic_cast<const TUpDown*>(&control) != nullptr) {
            add(QStringLiteral("Position"));
        } else if (dynamic_cast<const TRadioGroup*>(&control) != nullptr) {
            add(QStringLiteral("ItemIndex"));
        } else if (dynamic_cast<const TStringGrid*>(&control) != nullptr) {
            add(QStringLiteral("Cells"));
        } else if (const auto* bar = dynamic_cast<const TStatusBar*>(&control)) {
            for (int i = 0; i < bar->PanelCount(); ++i) {
                // One entry per panel, "Panels[0].Text", "Panels[1].Text" and so on.
                add(QStringLiteral("Panels[%1].Text").arg(i));
            }
        }
    }
    return watched;
}

std::vector<std::string> ReadValues(const TForm& form, const std::vector<Watched>& watched) {
    std::vector<std::string> values;
    values.reserve(watched.size());
    for (const Watched& w : watched) {
        const TControl* control = form.FindComponent(w.component.toStdString());
        // A component no longer found reads as an empty string, so one with a non-empty value
        // before and gone after compares as changed.
        values.push_back(control != nullptr ? PropertyText(*control, w.property) : std::string());
    }
    return values;
}

QString VerdictWords(Verdict verdict) {
    switch (verdict) {
    case Verdict::Right:
        return QStringLiteral("richtig vorhergesagt");
    case Verdict::Missed:
        return QStringLiteral("\u00FCbersehen");
    case Verdict::NotChanged:
        return QStringLiteral("nicht ge\u00E4ndert");
    }
    return {};
}

QString VerdictRow::Text() const {
    return what + QStringLiteral(": ") + (note.isEmpty() ? VerdictWords(verdict) : note);
}

Judgement Judge(bool handlerTicked, bool handlerRan, const std::vector<Watched>& watched,
                const std::vector<bool>& ticked, const std::vector<std::string>& before,
                const std::vector<std::string>& after) {
    // The judgement always holds at least the handler row, so right depends on that row even when
    // no property was ticked or changed.
    Judgement judgement;
    // Whether a handler runs at all is the first thing to get right.
    const QString handler = handlerRan ? QStringLiteral("Handler aufgerufen")
                                       : QStringLiteral("Kein Handler aufgerufen");
    if (handlerTicked == handlerRan) {
        judgement.rows.push_back({handler, Verdict::Right});
    } else if (handlerRan) {
        judgement.rows.push_back({handler, Verdict::Missed});
    } else {
        // A predicted call that did not happen reads "Kein Handler aufgerufen: vorhergesagt war
        // ein Aufruf" instead of the verdict's own words.
        judgement.rows.push_back(
            {handler, Verdict::NotChanged, QStringLiteral("vorhergesagt war ein Aufruf")});
    }
    for (std::size_t i = 0; i < watched.size(); ++i) {
        // An index beyond the end of any of the three lists counts as unchanged or unticked rather
        // than being read.
        const bool changed = i < before.size() && i < after.size() && before[i] != after[i];
        const bool predicted = i < ticked.size() && ticked[i];
        // Properties neither changed nor ticked get no row, so a correct "nothing else changes"
        // adds no rows.
        if (!changed && !predicted) {
            continue;
        }
        const Verdict verdict = changed && predicted
                                    ? Verdict::Right
                                    : (changed ? Verdict::Missed : Verdict::NotChanged);
        judgement.rows.push_back(
            {watched[i].component + QLatin1Char('.') + watched[i].property, verdict});
    }
    judgement.right =
        std::all_of(judgement.rows.begin(), judgement.rows.end(),
                    [](const VerdictRow& row) { return row.verdict == Verdict::Right; });
    return judgement;
}

} // namespace monitor
