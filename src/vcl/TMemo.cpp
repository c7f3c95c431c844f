/*
 * Implements the memo on a MemoEditor widget and keeps three sources of its text apart: a string
 * held by SetTextOnReturn, the text the program last assigned, and the user's edits. Text() reads
 * the held string first and the widget otherwise. RecordedText() gives the event record the
 * assigned value until the document's undo history shows a user edit, and then reads the widget
 * once per document revision. SetTextOnReturn only notes the step's head and tail and keeps a
 * pointer to the caller's string; ShowHeldValue later hands that string to the widget and drops
 * the pointer.
 */
#include "vcl/TMemo.h"

#include "vcl/detail/EventTrace.h"
#include "vcl/detail/FontsAndColours.h"
#include "vcl/detail/PropertyValues.h"
#include "vcl/memo/MemoEditor.h"

#include <QTextDocument>

TMemo::TMemo(TWinControl* parent, std::string name)
    : TControl(parent, std::move(name), new vcl::MemoEditor()) {
    vcl::MemoEditor* edit = editor();
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Tab moves the focus on instead of typing a tab character into the text.
    edit->setTabChangesFocus(true);
    // Applies the control's colour to the editor now that the editor exists.
    ApplyLook();
}

TMemo::~TMemo() = default;

vcl::MemoEditor* TMemo::editor() const {
    return HandleAs<vcl::MemoEditor>();
}

std::string TMemo::Text() const {
    // While a text is held, the caller's variable is the current text, not the widget's.
    if (onReturn_ != nullptr) {
        return *onReturn_;
    }
    return editor()->Text();
}

vcl::record::Value TMemo::RecordedText() const {
    if (onReturn_ != nullptr) {
        return assigned_; // the step's text, as it was recorded
    }
    const vcl::MemoEditor* edit = editor();
    if (edit->Waiting()) {
        return assigned_;
    }
    const QTextDocument* document = edit->document();
    // An assignment empties the undo history; only the user's edits fill it.
    if (!document->isUndoAvailable()) {
        return assigned_;
    }
    // The widget is read only when the document has changed since the last read, so repeated
    // recording of an unchanged edited text costs one read.
    if (editedRevision_ != document->revision()) {
        edited_ = vcl::record::Value::LongText(editor()->Text());
        editedRevision_ = document->revision();
    }
    return edited_;
}

void TMemo::Assigned(std::string_view text) {
    assigned_.SetLongText(text);
    // -1 never equals a document revision, so the next read after a user edit cannot reuse the
    // text cached for an earlier edit.
    editedRevision_ = -1;
    TextAssigned();
}

void TMemo::SetText(const std::string& text, vcl::source_location where) {
    const vcl::trace::PropertyTrace traced(this, Name(), "Text", where,
                                           [this] { return RecordedText(); });
    // An assignment ends any hold, so a later ShowHeldValue cannot overwrite this text with the
    // held one.
    onReturn_ = nullptr;
    editor()->SetText(text);
    Assigned(text);
}

void TMemo::SetText(std::string&& text, vcl::source_location where) {
    const vcl::trace::PropertyTrace traced(this, Name(), "Text", where,
                                           [this] { return RecordedText(); });
    onReturn_ = nullptr;
    Assigned(text); // before the text is handed on
    editor()->SetText(std::move(text));
}

void TMemo::SetTextOnReturn(const std::string& text, std::string_view nowHead,
                            std::string_view nowTail, vcl::source_location where) {
    // While tracing, the recorded text before and after the step are compared, and a change is
    // reported only if the two surely differ.
    if (vcl::record::Tracing()) [[unlikely]] {
        const vcl::record::Value before = RecordedText();
        assigned_.SetLongText(nowHead, nowTail);
        if (!assigned_.SurelySameAs(before)) {
            vcl::record::Changed(this, Name(), "Text", before, assigned_, where);
        }
    } else {
        assigned_.SetLongText(nowHead, nowTail);
    }
    // Only the address is kept; the string must outlive the hold, until ShowHeldValue or another
    // assignment ends it.
    onReturn_ = &text;
    HoldValueBack();
}

void TMemo::ShowHeldValue() {
    if (onReturn_ == nullptr) {
        return;
    }
    const std::string& text = *onReturn_;
    // The pointer is cleared before the assignment, so Text() then reads the widget.
    onReturn_ = nullptr;
    editor()->SetText(text);
    Assigned(text);
}

void TMemo::SetProperty(std::string_view name, std::string_view value) {
    QPlainTextEdit* edit = editor();
    // "Lines" is taken as one string, exactly like "Text".
    if (name == "Text" || name == "Lines") {
        SetText(std::string(value));
    } else if (name == "ReadOnly") {
        edit->setReadOnly(vcl::ParseBool(name, value));
    } else if (name == "WordWrap") {
        const bool wrap = vcl::ParseBool(name, value);
        edit->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    } else if (name == "ScrollBars") {
        vcl::SetScrollBars(edit, name, value);
    } else {
        TControl::SetProperty(name, value);
    }
}

void TMemo::ApplyLook() {
    TControl::ApplyLook();
    QWidget* edit = editor();
    // Returns early when no editor widget exists yet.
    if (edit == nullptr) {
        return;
    }
    const QColor back = vcl::ToQColor(Color());
    // A colour that ToQColor does not map to a valid QColor leaves the editor's base colour
    // unchanged.
    if (back.isValid()) {
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, back);
        edit->setPalette(palette);
    }
}
