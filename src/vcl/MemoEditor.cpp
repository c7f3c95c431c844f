/*
 * When the memo holds line blocks, a copied or dragged selection has the block breaks joined out;
 * otherwise Qt's own copy is used.
 */
#include "vcl/MemoEditor.h"

#include "vcl/LineBlocks.h"

#include <QMimeData>

namespace vcl {

QMimeData* MemoEditor::createMimeDataFromSelection() const {
    if (!lineBlocks_) {
        return QPlainTextEdit::createMimeDataFromSelection();
    }
    auto* data = new QMimeData;
    data->setText(JoinLineBlocks(textCursor().selectedText()));
    return data;
}

} // namespace vcl
