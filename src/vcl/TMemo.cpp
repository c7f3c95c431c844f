#include "vcl/TMemo.h"

#include "vcl/detail/AnsiText.h"
#include "vcl/detail/EventTrace.h"
#include "vcl/detail/Look.h"
#include "vcl/memo/LineBlocks.h"
#include "vcl/memo/LongRuns.h"
#include "vcl/memo/MemoEditor.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>

namespace {

// Line breaks as the document gives them back: every lone CR or LF is CR LF.
std::string WithCrLf(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            result += "\r\n";
        } else if (c == '\n') {
            result += "\r\n";
        } else {
            result += c;
        }
    }
    return result;
}

// Whether a key may change the text, as opposed to moving, selecting or
// copying.
bool MayEdit(const QKeyEvent* key) {
    for (const auto edit :
         {QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Undo, QKeySequence::Redo,
          QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
          QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine}) {
        if (key->matches(edit)) {
            return true;
        }
    }
    if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) {
        return false; // a shortcut, and none of those that edit
    }
    switch (key->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return !key->text().isEmpty() && key->text().front().isPrint();
    }
}

} // namespace

struct TMemo::Pending {
    // Hands the pending text to the editor before anything shows, reads or
    // edits it, and joins line blocks before an edit.
    class Gate : public QObject {
    public:
        explicit Gate(const TMemo* memo, QObject* parent) : QObject(parent), memo_(memo) {}
        bool eventFilter(QObject* watched, QEvent* event) override {
            switch (event->type()) {
            case QEvent::KeyPress:
                memo_->Flush();
                if (MayEdit(static_cast<QKeyEvent*>(event))) {
                    memo_->JoinLineBlocks();
                }
                break;
            case QEvent::InputMethod:
            case QEvent::Drop:
                memo_->Flush();
                memo_->JoinLineBlocks();
                break;
            case QEvent::FocusIn:
                memo_->Flush();
                memo_->SteadyCursorInLongParagraph(true);
                break;
            case QEvent::FocusOut:
                memo_->SteadyCursorInLongParagraph(false);
                break;
            case QEvent::Paint:
            case QEvent::Show:
            case QEvent::ShortcutOverride:
            case QEvent::InputMethodQuery:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::DragEnter:
            case QEvent::ContextMenu:
                memo_->Flush();
                break;
            case QEvent::Resize:
            case QEvent::FontChange:
                memo_->CutAgainLater();
                break;
            default:
                break;
            }
            return QObject::eventFilter(watched, event);
        }

    private:
        const TMemo* memo_;
    };

    std::string text;
    bool waiting = false;   // text is not yet in the editor
    bool scheduled = false; // a flush is queued in the event loop
    Gate* gate = nullptr;

    bool assigning = false; // the memo itself is replacing the document
    // Where edits other than keys touched line blocks (a context-menu paste,
    // say); breaks there are the user's own, all others are hidden.
    int editedFrom = -1;
    int editedTo = -1;
    bool cutAgainScheduled = false;
    int cutWidth = 0; // the width and font the line blocks were cut for
    QFont cutFont;
    // Looks whether any long run is left once edits pause.
    QTimer* runCheck = nullptr;
    bool cursorSteadied = false; // this memo stopped the cursor's blinking
};

namespace {

// Each blink of the cursor measures where it stands, and in a paragraph of a
// megabyte that means analysing every character of it again: a quarter of a
// core while nobody types. There the cursor stands still instead.
constexpr int kLongestBlinkingParagraph = 32 * 1024;

int PlatformCursorFlashTime() {
    static const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    return flashTime;
}

} // namespace

TMemo::TMemo(TWinControl* parent, std::string name)
    : TControl(parent, std::move(name), new vcl::MemoEditor()),
      pending_(std::make_unique<Pending>()) {
    QPlainTextEdit* edit = editor();
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    edit->setTabChangesFocus(true);
    pending_->gate = new Pending::Gate(this, edit);
    edit->installEventFilter(pending_->gate);
    edit->viewport()->installEventFilter(pending_->gate);
    pending_->runCheck = new QTimer(pending_->gate);
    pending_->runCheck->setSingleShot(true);
    pending_->runCheck->setInterval(250);
    QObject::connect(pending_->runCheck, &QTimer::timeout, pending_->gate, [this] {
        if (editor()->wordWrapMode() == QTextOption::WrapAnywhere &&
            !vcl::HasLongRun(editor()->document())) {
            editor()->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        }
    });
    PlatformCursorFlashTime(); // noted before any memo changes it
    QObject::connect(edit, &QPlainTextEdit::cursorPositionChanged, pending_->gate,
                     [this] { SteadyCursorInLongParagraph(editor()->hasFocus()); });
    QObject::connect(edit->document(), &QTextDocument::contentsChange, pending_->gate,
                     [this](int position, int removed, int added) {
                         if (!pending_->assigning) {
                             NoteEdit(position, removed, added);
                         }
                     });
    ApplyLook();
}

TMemo::~TMemo() {
    SteadyCursorInLongParagraph(false);
    // The editor outlives this object by a moment; it must not call back.
    delete pending_->gate;
}

void TMemo::SteadyCursorInLongParagraph(bool focused) const {
    // The blink rate is the application's; only the memo with the focus
    // blinks, so it is changed while that memo has it and given back after.
    const bool steady =
        focused && editor()->textCursor().block().length() > kLongestBlinkingParagraph;
    if (steady == pending_->cursorSteadied) {
        return;
    }
    pending_->cursorSteadied = steady;
    QGuiApplication::styleHints()->setCursorFlashTime(steady ? 0 : PlatformCursorFlashTime());
}

vcl::MemoEditor* TMemo::editor() const {
    return static_cast<vcl::MemoEditor*>(Handle());
}

std::string TMemo::Text() const {
    if (pending_->waiting) {
        return WithCrLf(pending_->text);
    }
    JoinEditedLineBlocks();
    const QString raw = editor()->document()->toRawText();
    if (editor()->HoldsLineBlocks()) {
        return QStringToAnsi(vcl::JoinLineBlocks(raw));
    }
    // The raw text keeps every character as it is (Qt's plain-text export
    // would turn a no-break space into a blank); blocks are separated by
    // U+2029, which the text edge turns into CR LF.
    return QStringToAnsi(raw);
}

void TMemo::SetText(const std::string& text) {
    const auto traced = vcl::trace::LongTextTrace(Name(), "Text", [this] { return Text(); });
    pending_->text.assign(text);
    ScheduleFlush();
    TextAssigned();
}

void TMemo::SetText(std::string&& text) {
    const auto traced = vcl::trace::LongTextTrace(Name(), "Text", [this] { return Text(); });
    pending_->text = std::move(text);
    ScheduleFlush();
    TextAssigned();
}

void TMemo::ScheduleFlush() {
    pending_->waiting = true;
    if (!pending_->scheduled) {
        pending_->scheduled = true;
        QMetaObject::invokeMethod(
            pending_->gate, [this] { Flush(); }, Qt::QueuedConnection);
    }
}

void TMemo::Flush() const {
    pending_->scheduled = false;
    if (!pending_->waiting) {
        JoinEditedLineBlocks();
        return;
    }
    pending_->waiting = false;
    QString text = AnsiToQString(pending_->text);
    // The storage stays for the next assignment, unless it is large.
    if (pending_->text.capacity() > (std::size_t{1} << 20)) {
        pending_->text = std::string();
    } else {
        pending_->text.clear();
    }
    Display(std::move(text));
}

void TMemo::Display(QString text) const {
    vcl::MemoEditor* edit = editor();
    pending_->assigning = true;
    pending_->editedFrom = pending_->editedTo = -1;
    pending_->runCheck->stop();
    if (edit->lineWrapMode() != QPlainTextEdit::NoWrap) {
        const auto mode = vcl::HasLongRun(text) ? QTextOption::WrapAnywhere
                                                : QTextOption::WrapAtWordBoundaryOrAnywhere;
        if (mode != edit->wordWrapMode()) {
            // A new wrap mode lays out the old text again; with a long run in
            // it and word wrap that costs quadratic time, so drop it first.
            edit->document()->clear();
            edit->setWordWrapMode(mode);
        }
    }
    std::optional<vcl::LineBlocks> blocks = vcl::CutIntoLineBlocks(edit, text);
    edit->SetBlockLength(blocks ? blocks->lineLength * blocks->linesPerBlock : 0);
    if (blocks) {
        text = QString();
        edit->setPlainText(blocks->text);
        blocks->text = QString();
        vcl::CountLines(edit, *blocks);
        pending_->cutWidth = LayoutWidth();
        pending_->cutFont = edit->document()->defaultFont();
        if (FirstBlockLineCount() != blocks->linesPerBlock && edit->document()->blockCount() > 1) {
            // Never seen; should the real layout differ from the sample's,
            // one paragraph is always right.
            text = vcl::JoinLineBlocks(edit->document()->toRawText());
            edit->SetBlockLength(0);
        }
    }
    if (!edit->HoldsLineBlocks()) {
        edit->setPlainText(text);
    }
    pending_->assigning = false;
}

int TMemo::LayoutWidth() const {
    return editor()->viewport()->width();
}

int TMemo::FirstBlockLineCount() const {
    const QTextDocument* document = editor()->document();
    const QTextBlock first = document->firstBlock();
    document->documentLayout()->blockBoundingRect(first); // lays it out
    return first.layout() != nullptr ? first.layout()->lineCount() : 0;
}

void TMemo::NoteEdit(int position, int removed, int added) const {
    vcl::MemoEditor* edit = editor();
    if (edit->HoldsLineBlocks()) {
        // An edit that came past the keys: the breaks it made are the user's.
        Pending& p = *pending_;
        if (p.editedFrom < 0) {
            p.editedFrom = position;
            p.editedTo = position + added;
        } else {
            const int shiftedTo = p.editedTo > position
                                      ? std::max(position, p.editedTo - removed) + added
                                      : p.editedTo;
            p.editedFrom = std::min(p.editedFrom, position);
            p.editedTo = std::max(shiftedTo, position + added);
        }
        QMetaObject::invokeMethod(
            p.gate, [this] { JoinEditedLineBlocks(); }, Qt::QueuedConnection);
        return;
    }
    if (edit->lineWrapMode() == QPlainTextEdit::NoWrap) {
        return;
    }
    if (edit->wordWrapMode() != QTextOption::WrapAnywhere) {
        // Whatever built a long run, one paste or many keys, the run around
        // the change shows it.
        if (vcl::HasLongRunAround(edit->document(), position, added)) {
            edit->setWordWrapMode(QTextOption::WrapAnywhere);
        }
    } else if (removed > 0 || added > 0) {
        pending_->runCheck->start();
    }
}

void TMemo::JoinEditedLineBlocks() const {
    if (pending_->editedFrom >= 0) {
        JoinLineBlocks();
    }
}

void TMemo::JoinLineBlocks() const {
    vcl::MemoEditor* edit = editor();
    if (!edit->HoldsLineBlocks()) {
        return;
    }
    const QString raw = edit->document()->toRawText();
    const int keepFrom = pending_->editedFrom;
    const int keepTo = pending_->editedTo;
    QTextCursor cursor = edit->textCursor();
    const int anchor = cursor.anchor();
    const int position = cursor.position();
    int newAnchor = anchor;
    int newPosition = position;
    QString text(raw.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        if (c == QChar::ParagraphSeparator && !(i >= keepFrom && i < keepTo)) {
            newAnchor -= i < anchor ? 1 : 0;
            newPosition -= i < position ? 1 : 0;
            continue;
        }
        *out++ = c;
    }
    text.truncate(out - text.constData());
    const int topLine = edit->verticalScrollBar()->value();

    pending_->assigning = true;
    pending_->editedFrom = pending_->editedTo = -1;
    edit->SetBlockLength(0);
    edit->setPlainText(text);
    pending_->assigning = false;
    // The same place and the same lines in view: the text looks as before.
    FirstBlockLineCount(); // lays out the paragraph, so that its lines are known
    cursor = edit->textCursor();
    cursor.setPosition(newAnchor);
    cursor.setPosition(newPosition, QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
    edit->verticalScrollBar()->setValue(topLine);
}

void TMemo::CutAgainLater() const {
    if (!editor()->HoldsLineBlocks() || pending_->cutAgainScheduled) {
        return;
    }
    pending_->cutAgainScheduled = true;
    // After the editor itself has taken the new width or font.
    QMetaObject::invokeMethod(
        pending_->gate,
        [this] {
            pending_->cutAgainScheduled = false;
            vcl::MemoEditor* edit = editor();
            if (!edit->HoldsLineBlocks() || pending_->editedFrom >= 0 ||
                (LayoutWidth() == pending_->cutWidth &&
                 edit->document()->defaultFont() == pending_->cutFont)) {
                return;
            }
            const int topLine = edit->verticalScrollBar()->value();
            Display(vcl::JoinLineBlocks(edit->document()->toRawText()));
            edit->verticalScrollBar()->setValue(topLine);
        },
        Qt::QueuedConnection);
}

void TMemo::SetProperty(std::string_view name, std::string_view value) {
    QPlainTextEdit* edit = editor();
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
    QWidget* edit = Handle();
    if (edit == nullptr) {
        return;
    }
    const QColor back = vcl::ToQColor(Color());
    if (back.isValid()) {
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, back);
        edit->setPalette(palette);
    }
}
