/*
 * Builds the short sentences the monitor speaks through the screen reader, and Say passes them on
 * to vcl::Announce.
 */
#include "monitor/Spoken.h"

#include "monitor/EventMonitor.h"
#include "monitor/Prediction.h"
#include "monitor/RecordWords.h"
#include "vcl/detail/Announcer.h"

#include <QStringList>

namespace monitor {

void Say(QWidget* where, const QString& words) {
    vcl::Announce(where, words);
}

// A refused run speaks its reason. A run with no handler name is the monitor's own change and
// speaks its title. Any other run speaks e.g. "BitBtn3Click: 2 Änderungen".
QString SpokenRun(const RunView& run) {
    if (!run.ran) {
        return run.reason;
    }
    if (run.handler.isEmpty()) {
        return run.title; // a change made here
    }
    return run.handler + QStringLiteral(": ") + ChangesText(static_cast<std::size_t>(run.changes));
}

QString SpokenPredictionMode(bool on) {
    return on ? QStringLiteral("Vorhersage an") : QStringLiteral("Vorhersage aus");
}

// A wrong judgement lists only its rows whose verdict is not Right, joined by "; ", followed by
// the tally.
QString SpokenVerdict(const Judgement& judgement, const QString& tally) {
    if (judgement.right) {
        return QStringLiteral("Vorhersage richtig. ") + tally;
    }
    QStringList wrong;
    for (const VerdictRow& row : judgement.rows) {
        if (row.verdict != Verdict::Right) {
            wrong << row.Text();
        }
    }
    return QStringLiteral("Vorhersage nicht ganz richtig: ") + wrong.join(QStringLiteral("; ")) +
           QStringLiteral(". ") + tally;
}

QString SpokenQuestion(const QString& event) {
    return QStringLiteral("Vorhersage: ") + event + QStringLiteral(". Was wird sich \u00E4ndern?");
}

// The line is spoken first, then whether it is ticked.
QString SpokenTick(const QString& line, bool ticked) {
    return line + (ticked ? QStringLiteral(": angekreuzt") : QStringLiteral(": nicht angekreuzt"));
}

} // namespace monitor
