// The memo's editor widget. When its text is held in blocks of whole display
// lines, the breaks between those blocks are not part of the text: copying
// and dragging leave them out.
#pragma once

#include <QPlainTextEdit>

namespace vcl {

class MemoEditor : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    bool HoldsLineBlocks() const { return lineBlocks_; }
    void SetHoldsLineBlocks(bool lineBlocks) { lineBlocks_ = lineBlocks; }

protected:
    QMimeData* createMimeDataFromSelection() const override;

private:
    bool lineBlocks_ = false;
};

} // namespace vcl
