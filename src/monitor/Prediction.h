// A learner's prediction of what a handler will change, and its verdict.
// The checklist holds, grouped by component in the form's order, the
// properties a handler of the form can change: a button's caption, enabled
// state and visibility, the text of an edit or memo, the up-down's position,
// the radio group's item, the grid's cells (as one), each status panel's
// text. Before the event and after it the same properties are read; a
// property counts as changed when its value at the end differs from its
// value at the start, as the window shows only the end.
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

class TForm;

namespace monitor {

struct Watched {
    QString component; // "Memo2"
    QString property;  // "Text", "Panels[7].Text", "Cells"
};

// The checklist for the form, grouped by component.
std::vector<Watched> WatchedProperties(const TForm& form);

// The values of the watched properties, in the checklist's order.
std::vector<std::string> ReadValues(const TForm& form, const std::vector<Watched>& watched);

enum class Verdict { Right, Missed, NotChanged };

// "richtig vorhergesagt", "übersehen", "nicht geändert".
QString VerdictWords(Verdict verdict);

struct VerdictRow {
    QString what; // "Memo2.Text", or "Handler aufgerufen"
    Verdict verdict;
    QString note = {};    // in place of the verdict's words, where they would not fit
    QString Text() const; // "Memo2.Text: übersehen"
};

struct Judgement {
    std::vector<VerdictRow> rows; // the handler's question first, then each property
    bool right = false;           // every row right
};

// ticked[i] belongs to watched[i]; handlerTicked: "a handler will run".
Judgement Judge(bool handlerTicked, bool handlerRan, const std::vector<Watched>& watched,
                const std::vector<bool>& ticked, const std::vector<std::string>& before,
                const std::vector<std::string>& after);

} // namespace monitor
