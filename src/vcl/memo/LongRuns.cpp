/*
 * Finds runs of non-space characters longer than kLongestWrappedRun, in a string, in a window
 * around an edit, or in every paragraph of a document.
 */
#include "vcl/memo/LongRuns.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace vcl {

bool HasLongRun(QStringView text) {
    qsizetype run = 0;
    for (QChar c : text) {
        // Any QChar::isSpace character ends a run, including the paragraph separators that
        // selectedText puts between blocks.
        if (c.isSpace()) {
            run = 0;
        } else if (++run > kLongestWrappedRun) {
            return true;
        }
    }
    return false;
}

bool HasLongRunAround(const QTextDocument* document, int position, int added) {
    // The last position is the final paragraph separator, never text.
    const int end = document->characterCount() - 1;
    // Reading one more than the limit on each side is enough to see any run that touches the
    // change and is too long.
    const int reach = static_cast<int>(kLongestWrappedRun) + 1;
    QTextCursor span(const_cast<QTextDocument*>(document));
    span.setPosition(std::clamp(position - reach, 0, end));
    span.setPosition(std::clamp(position + added + reach, 0, end), QTextCursor::KeepAnchor);
    return HasLongRun(span.selectedText());
}

bool HasLongRun(const QTextDocument* document) {
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // A block no longer than the limit cannot hold a run longer than the limit, so it is
        // skipped without a scan.
        if (block.length() > kLongestWrappedRun && HasLongRun(block.text())) {
            return true;
        }
    }
    return false;
}

} // namespace vcl
