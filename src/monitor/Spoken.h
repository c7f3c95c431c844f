// What the event monitor tells a screen reader. Each occasion is worded
// here, and everything the monitor's windows announce goes through Say, so
// that what a learner hears can be read in one place.
#pragma once

#include <QString>

class QWidget;

namespace monitor {

struct RunView;
struct Judgement;

// Tells a screen reader the words as a notification of the window that
// holds `where`; nothing while that window is not shown.
void Say(QWidget* where, const QString& words);

// A new entry of the log: why no handler ran, a change made in the monitor,
// or the handler and how many changes it made.
QString SpokenRun(const RunView& run);

// Vorhersage switched on or off.
QString SpokenPredictionMode(bool on);

// A prediction judged: right, or what was not, then the tally so far.
QString SpokenVerdict(const Judgement& judgement, const QString& tally);

// The prediction box's question for the held event as it opens.
QString SpokenQuestion(const QString& event);

// A line of the prediction box's checklist with whether it is ticked: its
// name as read, and what is said when it is ticked or unticked.
QString SpokenTick(const QString& line, bool ticked);

} // namespace monitor
