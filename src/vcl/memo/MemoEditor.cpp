#include "vcl/memo/MemoEditor.h"

#include "vcl/detail/AnsiText.h"
#include "vcl/detail/ResizeWatcher.h"
#include "vcl/memo/LineBlocks.h"
#include "vcl/memo/LongRuns.h"
#include "vcl/memo/MemoAccessible.h"

#include <QAbstractTextDocumentLayout>
#include <QDropEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMimeData>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <limits>
#include <optional>

namespace vcl {
namespace {

// Each blink of the cursor measures where it stands, and in a paragraph of a
// megabyte that means analysing every character of it again: a quarter of a
// core while nobody types. There the cursor stands still instead.
constexpr int kLongestBlinkingParagraph = 32 * 1024;

// Below this many characters a hand-over takes a frame or two; above it the
// window waits visibly (about 0.4 s a megabyte), and says so with a busy cursor.
constexpr int kLongestQuickHandOver = 128 * 1024;

// The wait cursor for as long as it lives, given back however the wait ends.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

int PlatformCursorFlashTime() {
    static const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    return flashTime;
}

} // namespace

MemoEditor::MemoEditor() {
    MemoAccessible::Install();
    PlatformCursorFlashTime(); // noted before any memo changes it
    runCheck_ = new QTimer(this);
    runCheck_->setSingleShot(true);
    runCheck_->setInterval(250);
    connect(runCheck_, &QTimer::timeout, this, [this] {
        if (wordWrapMode() == QTextOption::WrapAnywhere && !HasLongRun(document())) {
            setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        }
    });
    // A press, a wheel or the menu on the editor's own scroll bar is a touch
    // too: the text is handed over before the bar moves (see eventFilter).
    verticalScrollBar()->installEventFilter(this);
    // Blocks end where display lines end: another width or font cuts them anew.
    new ResizeWatcher(this, this, [this] { CutAgainLater(); });
    // Any other move of the bar (a program's) hands over too. The bar has
    // then taken its new place but not yet scrolled; it scrolls the paragraph.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] {
        if (HoldsLineBlocks()) {
            const int position = verticalScrollBar()->sliderPosition();
            HandOver();
            verticalScrollBar()->setSliderPosition(position);
        }
    });
    connect(this, &QPlainTextEdit::cursorPositionChanged, this,
            [this] { SteadyCursorInLongParagraph(); });
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int removed, int added) {
                if (!assigning_) {
                    NoteEdit(position, removed, added);
                }
            });
}

MemoEditor::~MemoEditor() {
    if (cursorSteadied_) {
        QGuiApplication::styleHints()->setCursorFlashTime(PlatformCursorFlashTime());
    }
}

std::string MemoEditor::Text() const {
    if (waiting_) {
        return WithCrLf(pending_);
    }
    // The raw text keeps every character as it is (Qt's plain-text export
    // would turn a no-break space into a blank); paragraphs are separated by
    // U+2029, which the text edge turns into CR LF.
    return QStringToAnsi(Joined());
}

void MemoEditor::SetText(const std::string& text) {
    pending_.assign(text); // the storage stays for the next assignment
    ScheduleFlush();
}

void MemoEditor::SetText(std::string&& text) {
    pending_ = std::move(text);
    ScheduleFlush();
}

void MemoEditor::ScheduleFlush() {
    waiting_ = true;
    if (!scheduled_) {
        scheduled_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                scheduled_ = false;
                Flush();
            },
            Qt::QueuedConnection);
    }
}

void MemoEditor::Flush() {
    if (!waiting_) {
        return;
    }
    waiting_ = false;
    QString text = AnsiToQString(pending_);
    // The storage stays for the next assignment, unless it is large.
    if (pending_.capacity() > (std::size_t{1} << 20)) {
        pending_ = std::string();
    } else {
        pending_.clear();
    }
    Display(std::move(text));
}

void MemoEditor::Display(QString text) {
    assigning_ = true;
    runCheck_->stop();
    if (lineWrapMode() != QPlainTextEdit::NoWrap) {
        const auto mode = HasLongRun(text) ? QTextOption::WrapAnywhere
                                           : QTextOption::WrapAtWordBoundaryOrAnywhere;
        if (mode != wordWrapMode()) {
            // A new wrap mode lays out the old text again; with a long run in
            // it and word wrap that costs quadratic time, so drop it first.
            document()->clear();
            setWordWrapMode(mode);
        }
    }
    blockLength_ = 0;
    // With the focus here the next key works in the text: no blocks then.
    std::optional<LineBlocks> blocks;
    if (!hasFocus()) {
        blocks = CutIntoLineBlocks(*document(), viewport()->width(), LinesInView(), text);
    }
    if (blocks) {
        text = QString();
        setPlainText(blocks->text);
        blocks->text = QString();
        CountLines(document(), *blocks);
        blockLength_ = blocks->lineLength * blocks->linesPerBlock;
        cutSize_ = viewport()->size();
        cutFont_ = document()->defaultFont();
        const QTextBlock first = document()->firstBlock();
        document()->documentLayout()->blockBoundingRect(first); // lays it out
        if (document()->blockCount() > 1 && first.layout()->lineCount() != blocks->linesPerBlock) {
            // Never seen; should the real layout differ from the scratch
            // layout's, one paragraph is always right.
            text = Joined();
            blockLength_ = 0;
        }
    }
    if (!HoldsLineBlocks()) {
        setPlainText(text);
    }
    assigning_ = false;
    SteadyCursorInLongParagraph();
}

int MemoEditor::LinesInView() const {
    const qreal lineSpacing = QFontMetricsF(document()->defaultFont()).lineSpacing();
    return static_cast<int>(viewport()->height() / std::max(lineSpacing, 1.0)) + 1;
}

QString MemoEditor::Joined() const {
    const QString raw = document()->toRawText();
    return HoldsLineBlocks() ? JoinLineBlocks(raw) : raw;
}

void MemoEditor::HandOver() {
    Flush();
    if (!HoldsLineBlocks()) {
        return;
    }
    // The one paragraph is laid out whole as it goes in.
    std::optional<BusyCursor> busy;
    if (document()->characterCount() > kLongestQuickHandOver) {
        busy.emplace();
    }
    const int topLine = verticalScrollBar()->value();
    const QString text = Joined();
    assigning_ = true;
    blockLength_ = 0;
    setPlainText(text);
    assigning_ = false;
    // The same lines in view: the text looks as before.
    verticalScrollBar()->setValue(topLine);
    SteadyCursorInLongParagraph();
}

void MemoEditor::CutAgainLater() {
    if (!HoldsLineBlocks() || cutAgainScheduled_) {
        return;
    }
    cutAgainScheduled_ = true;
    // After the editor itself has taken the new width or font; one cut for
    // all the steps of a resize.
    QMetaObject::invokeMethod(
        this,
        [this] {
            cutAgainScheduled_ = false;
            if (!HoldsLineBlocks() ||
                (viewport()->size() == cutSize_ && document()->defaultFont() == cutFont_)) {
                return;
            }
            const int topLine = verticalScrollBar()->value();
            Display(Joined());
            verticalScrollBar()->setValue(topLine);
        },
        Qt::QueuedConnection);
}

bool MemoEditor::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::InputMethodQuery:
    case QEvent::ContextMenu:
        HandOver();
        break;
    case QEvent::Show:
        Flush();
        break;
    default:
        break;
    }
    const bool handled = QPlainTextEdit::event(event);
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        SteadyCursorInLongParagraph();
        break;
    default:
        break;
    }
    return handled;
}

bool MemoEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == verticalScrollBar()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            HandOver();
            break;
        default:
            break;
        }
    }
    return QPlainTextEdit::eventFilter(watched, event);
}

bool MemoEditor::viewportEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        HandOver();
        break;
    case QEvent::Paint:
        Flush();
        break;
    default:
        break;
    }
    return QPlainTextEdit::viewportEvent(event);
}

void MemoEditor::dropEvent(QDropEvent* event) {
    dropping_ = true;
    QPlainTextEdit::dropEvent(event);
    dropping_ = false;
    // Qt's caret, inserting inside the drop's edit step, forgets its column
    // for Up and Down; the caret here was moved along by the insertion and
    // must forget it too.
    QTextCursor caret = textCursor();
    if (caret.verticalMovementX() != -1) {
        caret.setVerticalMovementX(-1);
        setTextCursor(caret);
    }
}

void MemoEditor::insertFromMimeData(const QMimeData* source) {
    const QStringList formats = source != nullptr ? source->formats() : QStringList();
    if (formats.isEmpty()) {
        // Nothing to insert. Qt 6.4's own insertion reads the first format
        // without looking whether there is one, and a clipboard nobody owns
        // on X11 has none: Ctrl+V there would crash.
        return;
    }
    if (!dropping_ || isReadOnly() || !source->hasText() ||
        formats.first() == QLatin1String("text/markdown")) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    // A drop inserts its text inside one edit step, and Qt's own insertion
    // then scrolls to the caret while the paragraph's layout is still the
    // one from before the drop. Where that layout has no line for the caret
    // (a drop into a short paragraph, running past its old end, at the
    // bottom of the view), Qt 6.4 reads a line that is not there and
    // crashes. The text goes in here through a text cursor instead, as Qt
    // inserts it; the caret, standing where it goes in, moves behind it. The
    // scroll follows Qt's wherever Qt's does not crash; the drop itself
    // scrolls to the caret again once the step is done.
    QTextCursor at = textCursor();
    at.insertFragment(QTextDocumentFragment::fromPlainText(source->text()));
    const QTextCursor caret = textCursor();
    const QTextBlock block = caret.block();
    const QTextLayout* lines = block.layout();
    // A paragraph not laid out yet is laid out afresh on the way.
    if (lines == nullptr || lines->lineCount() == 0 ||
        lines->lineForTextPosition(caret.position() - block.position()).isValid()) {
        ensureCursorVisible();
    }
}

void MemoEditor::NoteEdit(int position, int removed, int added) {
    if (lineWrapMode() == QPlainTextEdit::NoWrap) {
        return;
    }
    if (wordWrapMode() != QTextOption::WrapAnywhere) {
        // Whatever built a long run, one paste or many keys, the run around
        // the change shows it.
        if (HasLongRunAround(document(), position, added)) {
            setWordWrapMode(QTextOption::WrapAnywhere);
        }
    } else if (removed > 0 || added > 0) {
        runCheck_->start();
    }
}

void MemoEditor::SteadyCursorInLongParagraph() {
    // The blink rate is the application's; only the memo with the focus
    // blinks, so it is changed while that memo has it and given back after.
    const bool steady = hasFocus() && textCursor().block().length() > kLongestBlinkingParagraph;
    if (steady == cursorSteadied_) {
        return;
    }
    cursorSteadied_ = steady;
    QGuiApplication::styleHints()->setCursorFlashTime(steady ? 0 : PlatformCursorFlashTime());
}

QString MemoEditor::ShownText(int from, int to) const {
    if (waiting_) {
        QString text = AnsiToQString(WithCrLf(pending_));
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        from = std::clamp<int>(from, 0, static_cast<int>(text.size()));
        to = std::clamp<int>(to, from, static_cast<int>(text.size()));
        return text.mid(from, to - from);
    }
    QTextCursor cursor(document());
    cursor.setPosition(ToDocumentPosition(from));
    cursor.setPosition(ToDocumentPosition(to), QTextCursor::KeepAnchor);
    QString text = cursor.selectedText();
    if (HoldsLineBlocks()) {
        return JoinLineBlocks(text);
    }
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

int MemoEditor::ShownLength() const {
    if (waiting_) {
        return static_cast<int>(ShownText(0, std::numeric_limits<int>::max()).size());
    }
    return ToTextOffset(document()->characterCount() - 1);
}

int MemoEditor::ShownCursorPosition() const {
    // A pending assignment puts the caret at the start.
    return waiting_ ? 0 : ToTextOffset(textCursor().position());
}

std::pair<int, int> MemoEditor::ShownSelection() const {
    const QTextCursor cursor = textCursor();
    if (waiting_ || !cursor.hasSelection()) {
        return {0, 0};
    }
    return {ToTextOffset(cursor.selectionStart()), ToTextOffset(cursor.selectionEnd())};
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

} // namespace vcl
