// The memo's editor widget and its one text model. To the user it is a plain
// text editor in every respect: text, selection, clipboard, undo history,
// scroll range and the positions a screen reader sees.
//
// Two things make long texts cheap without showing through:
//  - An assignment is kept as it came (code-page bytes) until the event loop
//    next gets to it, or until anything needs the text shown; however often it
//    was assigned before, the document is filled once.
//  - A long generated text (letters, or groups of letters) in a fixed-pitch
//    font is shown in blocks that end where display lines end, so that showing
//    it costs about a screen's layout. The blocks only ever hold an untouched
//    assignment, seen from its start: before the user can put the caret, a
//    selection or an edit into it (focus, a key, a click, a drag arriving,
//    input-method text, a screen reader's selection) or scroll it (the wheel,
//    the bar), the text is handed over whole as one paragraph. Until then the
//    caret is at the start, nothing is selected, the undo history is empty and
//    the view is where an assignment leaves it, so there is nothing the blocks
//    could show. (Scrolled, the blocks would place lines a fraction of a pixel
//    apart from where one paragraph places them, and a later click would land
//    a line off.)
//    Handing over a text of megabytes lays it out whole, which takes a
//    noticeable while: the busy cursor shows meanwhile.
//
// The editor's own event handlers do this (and its watch on its own scroll
// bar); nothing outside watches its events. Reading (Text(), the screen reader's text and
// positions) never changes the document or the widget.
//
// A drop inserts its text through a text cursor of the editor's own, as Qt's
// drop would, because Qt 6.4's own insertion crashes in one case (see
// insertFromMimeData).
#pragma once

#include <QPlainTextEdit>
#include <string>
#include <utility>

class QTimer;

namespace vcl {

class MemoEditor : public QPlainTextEdit {
public:
    MemoEditor();
    ~MemoEditor() override;

    // The text in the code page, lines ending in CR LF.
    std::string Text() const;
    // Shown when the event loop next gets to it, or when anything needs it
    // shown before that.
    void SetText(const std::string& text);
    void SetText(std::string&& text);
    // Hands a pending assignment to the document now.
    void Flush();

    bool HoldsLineBlocks() const { return blockLength_ > 0; }
    // An assignment waits to be handed to the document.
    bool Waiting() const { return waiting_; }

    // The text as a screen reader reads it: paragraphs separated by line
    // feeds, and a pending assignment as it will be shown. Positions are in
    // that text.
    QString ShownText(int from, int to) const;
    int ShownLength() const;
    int ShownCursorPosition() const;
    // The selection in that text; empty when nothing is selected.
    std::pair<int, int> ShownSelection() const;
    // Positions in the document and offsets in the shown text, which differ
    // by the hidden breaks before them while the text is held in blocks.
    int ToTextOffset(int documentPosition) const;
    int ToDocumentPosition(int textOffset) const;
    // Makes the text the user's to work in: shows a pending assignment and
    // turns line blocks into the one paragraph they show.
    void HandOver();

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    // Watches the editor's own scroll bar only.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void ScheduleFlush();
    void Display(QString text);
    void CutAgainLater();
    void NoteEdit(int position, int removed, int added);
    void SteadyCursorInLongParagraph();
    QString Joined() const;
    int LinesInView() const;

    std::string pending_;
    bool waiting_ = false;      // pending_ is not yet in the document
    bool scheduled_ = false;    // a flush is queued in the event loop
    bool assigning_ = false;    // the editor itself is replacing the document
    qsizetype blockLength_ = 0; // characters in each block but the last; 0: one paragraph
    bool cutAgainScheduled_ = false;
    QSize cutSize_; // the view's size and the font the line blocks were cut for
    QFont cutFont_;
    QTimer* runCheck_ = nullptr; // looks whether any long run is left once edits pause
    bool cursorSteadied_ = false;
    bool dropping_ = false; // a drop's text is being inserted
};

} // namespace vcl
