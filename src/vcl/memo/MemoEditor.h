// The memo's editor widget. When its text is held in blocks of whole display
// lines, the breaks between those blocks are not part of the text: copying
// and dragging leave them out.
#pragma once

#include <QPlainTextEdit>

namespace vcl {

class MemoEditor : public QPlainTextEdit {
public:
    MemoEditor();
    bool HoldsLineBlocks() const { return blockLength_ > 0; }
    // blockLength: the characters in each block but the last; 0 for a text
    // held as it is.
    void SetBlockLength(qsizetype blockLength) { blockLength_ = blockLength; }

    // Positions in the document and offsets in the text the user sees, which
    // differ by the hidden breaks before them.
    int ToTextOffset(int documentPosition) const;
    int ToDocumentPosition(int textOffset) const;

protected:
    QMimeData* createMimeDataFromSelection() const override;

private:
    qsizetype blockLength_ = 0;
};

} // namespace vcl
