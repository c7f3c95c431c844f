// A long text of one repeating shape (letters alone, or groups of letters
// separated by single blanks) in a fixed-pitch font wraps into lines that all
// hold the same number of characters. Held as one block per line, the editor
// lays out only the lines in view instead of the whole paragraph, and shows
// exactly what the one wrapped paragraph would show.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

class QPlainTextEdit;

namespace vcl {

// The text cut into one block per display line of the editor, as its font,
// width and wrap mode lay out the first lines (the editor is given those
// first lines to lay out); nothing when the text is short or of another
// shape, or when its lines would not all be alike.
std::optional<QString> CutIntoLineBlocks(QPlainTextEdit* editor, QStringView text);

// The hidden block breaks taken out again.
QString JoinLineBlocks(QStringView blocks);

} // namespace vcl
