// What a screen reader reads of a memo: its text as the user sees it (a
// pending assignment as it will be shown, a long text held in blocks without
// the breaks between them) and positions in that text. Reading changes
// nothing; setting the caret or a selection first makes the text the user's,
// as a click would.
#pragma once

#include <QAccessibleWidget>

namespace vcl {

class MemoEditor;

class MemoAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit MemoAccessible(MemoEditor* editor);

    // Gives memo editors this interface; once per program.
    static void Install();

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    MemoEditor* editor() const;
};

} // namespace vcl
