#include "vcl/memo/MemoEditor.h"

#include "vcl/memo/LineBlocks.h"
#include "vcl/memo/MemoAccessible.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

namespace vcl {

MemoEditor::MemoEditor() {
    MemoAccessible::Install();
}

int MemoEditor::ToTextOffset(int documentPosition) const {
    if (!HoldsLineBlocks()) {
        return documentPosition;
    }
    // Every break before the position's block is hidden.
    return documentPosition - document()->findBlock(documentPosition).blockNumber();
}

int MemoEditor::ToDocumentPosition(int textOffset) const {
    const int end = document()->characterCount() - 1;
    if (!HoldsLineBlocks()) {
        return std::clamp(textOffset, 0, end);
    }
    const auto offset = static_cast<qsizetype>(std::max(textOffset, 0));
    return static_cast<int>(std::min<qsizetype>(offset + offset / blockLength_, end));
}

QMimeData* MemoEditor::createMimeDataFromSelection() const {
    if (!HoldsLineBlocks()) {
        return QPlainTextEdit::createMimeDataFromSelection();
    }
    auto* data = new QMimeData;
    data->setText(JoinLineBlocks(textCursor().selectedText()));
    return data;
}

} // namespace vcl
