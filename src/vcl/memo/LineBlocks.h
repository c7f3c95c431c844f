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

class QPlainTextEdit;

namespace vcl {

struct LineBlocks {
    QString text;             // the blocks, separated by line feeds
    qsizetype lineLength = 0; // characters in each display line
    int linesPerBlock = 0;    // every block but the last holds this many lines
};

// The text cut into blocks of whole display lines of the editor, as its font,
// width and wrap mode lay out the first lines (the editor is given those
// first lines to lay out); nothing when the text is short or of another
// shape, or when its lines would not all be alike.
std::optional<LineBlocks> CutIntoLineBlocks(QPlainTextEdit* editor, QStringView text);

// Tells the editor's layout how many lines each block holds, so that the
// scroll range is right before the blocks out of view are laid out.
void CountLines(QPlainTextEdit* editor, const LineBlocks& blocks);

// The hidden block breaks taken out again.
QString JoinLineBlocks(QStringView blocks);

} // namespace vcl
