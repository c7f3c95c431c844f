// A long text of one repeating shape (letters alone, or groups of letters
// separated by single blanks) in a fixed-pitch font wraps into lines that all
// hold the same number of characters. Held in blocks of whole lines, the editor
// lays out only the blocks in view instead of the whole paragraph, and shows
// exactly what the one wrapped paragraph would show, as long as each block
// ends where a display line ends.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

class QTextDocument;

namespace vcl {

struct LineBlocks {
    QString text;             // the blocks, separated by line feeds
    qsizetype lineLength = 0; // characters in each display line
    int linesPerBlock = 0;    // every block but the last holds this many lines
};

// The text cut into blocks of whole display lines of a plain editor whose
// document has the font, options and margin of `like` and is laid out at
// textWidth (the editor's viewport width), whose view shows linesInView lines.
// The first lines are measured in a scratch layout; nothing when the text is
// short or of another shape, or when its lines would not all be alike. Every
// block but the last holds the same number of lines; the last holds more
// than the view.
std::optional<LineBlocks> CutIntoLineBlocks(const QTextDocument& like, qreal textWidth,
                                            int linesInView, QStringView text);

// Tells a plain editor's document layout how many lines each block holds, so
// that the scroll range is right before the blocks out of view are laid out.
void CountLines(QTextDocument* document, const LineBlocks& blocks);

// The hidden block breaks taken out again.
QString JoinLineBlocks(QStringView blocks);

} // namespace vcl
