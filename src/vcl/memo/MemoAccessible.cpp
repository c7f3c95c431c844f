#include "vcl/memo/MemoAccessible.h"

#include "vcl/detail/AccessibleFactory.h"
#include "vcl/detail/FontsAndColours.h"
#include "vcl/detail/PropertyValues.h"
#include "vcl/memo/MemoEditor.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <tuple>

namespace vcl {
namespace {

// For any other object this returns null, so Qt goes on to other factories.
QAccessibleInterface* MemoFactory(const QString&, QObject* object) {
    if (auto* editor = dynamic_cast<MemoEditor*>(object)) {
        return new MemoAccessible(editor);
    }
    return nullptr;
}

} // namespace

MemoAccessible::MemoAccessible(MemoEditor* editor)
    : QAccessibleWidget(editor, QAccessible::EditableText) {}

void MemoAccessible::Install() {
    InstallAccessibleFactory(MemoFactory);
}

MemoEditor* MemoAccessible::editor() const {
    // The cast holds because only MemoFactory creates this interface, and only for a MemoEditor.
    return static_cast<MemoEditor*>(widget());
}

QAccessible::State MemoAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // Editable and read-only are read from the editor at each query, so they follow later changes.
    state.editable = !editor()->isReadOnly();
    state.readOnly = editor()->isReadOnly();
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

QString MemoAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) {
        // The value is the whole shown text, from offset 0 to ShownLength.
        return text(0, characterCount());
    }
    return QAccessibleWidget::text(t);
}

void* MemoAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

void MemoAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0) {
        std::tie(*startOffset, *endOffset) = editor()->ShownSelection();
    }
}

int MemoAccessible::selectionCount() const {
    const auto [start, end] = editor()->ShownSelection();
    // A collapsed selection counts as none.
    return start != end ? 1 : 0;
}

void MemoAccessible::addSelection(int startOffset, int endOffset) {
    // Only one selection exists, so adding one replaces it.
    setSelection(0, startOffset, endOffset);
}

void MemoAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        // HandOver comes before the cursor changes, as in every setter here.
        editor()->HandOver();
        QTextCursor cursor = editor()->textCursor();
        cursor.clearSelection();
        editor()->setTextCursor(cursor);
    }
}

void MemoAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0) {
        return;
    }
    editor()->HandOver(); // a selection is the user's to work with
    QTextCursor cursor = editor()->textCursor();
    cursor.setPosition(editor()->ToDocumentPosition(startOffset));
    // Start becomes the anchor and end the cursor, so reversed offsets still select the range,
    // with the cursor at its start.
    cursor.setPosition(editor()->ToDocumentPosition(endOffset), QTextCursor::KeepAnchor);
    editor()->setTextCursor(cursor);
}

int MemoAccessible::cursorPosition() const {
    return editor()->ShownCursorPosition();
}

void MemoAccessible::setCursorPosition(int position) {
    editor()->HandOver();
    QTextCursor cursor = editor()->textCursor();
    cursor.setPosition(editor()->ToDocumentPosition(position));
    editor()->setTextCursor(cursor);
}

QString MemoAccessible::text(int startOffset, int endOffset) const {
    return editor()->ShownText(startOffset, endOffset);
}

int MemoAccessible::characterCount() const {
    return editor()->ShownLength();
}

QRect MemoAccessible::characterRect(int offset) const {
    QTextCursor cursor(editor()->document());
    cursor.setPosition(editor()->ToDocumentPosition(offset));
    const QRect rect = editor()->cursorRect(cursor);
    // cursorRect is in viewport coordinates, and screen readers take global ones.
    return QRect(editor()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

int MemoAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = editor()->viewport()->mapFromGlobal(point);
    // A viewport point is mapped to a document position, which is then turned back into a shown
    // offset.
    return editor()->ToTextOffset(editor()->cursorForPosition(local).position());
}

void MemoAccessible::scrollToSubstring(int startIndex, int endIndex) {
    editor()->HandOver();
    QTextCursor cursor(editor()->document());
    // Setting the end and then the start leaves the cursor unselected at the substring's start.
    // ensureCursorVisible then scrolls to that point.
    cursor.setPosition(editor()->ToDocumentPosition(endIndex));
    editor()->setTextCursor(cursor);
    cursor.setPosition(editor()->ToDocumentPosition(startIndex));
    editor()->setTextCursor(cursor);
    editor()->ensureCursorVisible();
}

QString MemoAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // One look for all of the text.
    (void)offset;
    *startOffset = 0;
    *endOffset = characterCount();
    // One range over all the text, with no attributes.
    return QString();
}

} // namespace vcl
