// Qt's word wrap looks for the end of a word before it breaks a line, so a
// word far longer than a line costs time quadratic in its length. A memo with
// a run this long without a break wraps anywhere instead: inside such a run
// that is the same, and the rest of the text then also breaks mid-word.
#pragma once

#include <QStringView>

class QTextDocument;

namespace vcl {

inline constexpr qsizetype kLongestWrappedRun = 2000;

bool HasLongRun(QStringView text);

// Whether the run that holds any character from position to position + added
// is too long for word wrap. Reads only the change and at most a long run's
// length on either side of it, so each edit costs the same however long the
// text.
bool HasLongRunAround(const QTextDocument* document, int position, int added);

// Whether any run in the document is too long; reads it all.
bool HasLongRun(const QTextDocument* document);

} // namespace vcl
