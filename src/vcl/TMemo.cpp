#include "vcl/TMemo.h"

#include "vcl/AnsiText.h"
#include "vcl/EventTrace.h"
#include "vcl/Look.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// Qt's word wrap looks for the end of a word before it breaks a line, so a
// word far longer than a line costs time quadratic in its length. A text with
// a run this long without a break is wrapped anywhere instead: inside such a
// run that is the same, and the rest of the text then also breaks mid-word.
constexpr qsizetype kLongestWrappedRun = 2000;

bool HasLongRun(QStringView text) {
    qsizetype run = 0;
    for (QChar c : text) {
        if (c.isSpace()) {
            run = 0;
        } else if (++run > kLongestWrappedRun) {
            return true;
        }
    }
    return false;
}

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

} // namespace

struct TMemo::Pending {
    // Hands the pending text to the editor before anything shows, reads or
    // edits it.
    class Gate : public QObject {
    public:
        explicit Gate(const TMemo* memo, QObject* parent) : QObject(parent), memo_(memo) {}
        bool eventFilter(QObject* watched, QEvent* event) override {
            switch (event->type()) {
            case QEvent::Paint:
            case QEvent::Show:
            case QEvent::KeyPress:
            case QEvent::ShortcutOverride:
            case QEvent::InputMethod:
            case QEvent::InputMethodQuery:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::FocusIn:
            case QEvent::DragEnter:
            case QEvent::Drop:
            case QEvent::ContextMenu:
                memo_->Flush();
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
};

TMemo::TMemo(TWinControl* parent, std::string name)
    : TControl(parent, std::move(name), new QPlainTextEdit()),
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
    // What the user types or pastes may hold a run just as long.
    QObject::connect(edit->document(), &QTextDocument::contentsChange, pending_->gate,
                     [this](int position, int, int added) {
                         if (added <= kLongestWrappedRun ||
                             editor()->wordWrapMode() == QTextOption::WrapAnywhere) {
                             return;
                         }
                         QTextDocument* document = editor()->document();
                         QTextBlock block = document->findBlock(position);
                         const QTextBlock last = document->findBlock(position + added);
                         for (; block.isValid(); block = block.next()) {
                             if (HasLongRun(block.text())) {
                                 editor()->setWordWrapMode(QTextOption::WrapAnywhere);
                                 return;
                             }
                             if (block == last) {
                                 return;
                             }
                         }
                     });
    ApplyLook();
}

TMemo::~TMemo() {
    // The editor outlives this object by a moment; it must not call back.
    delete pending_->gate;
}

QPlainTextEdit* TMemo::editor() const {
    return static_cast<QPlainTextEdit*>(Handle());
}

std::string TMemo::Text() const {
    if (pending_->waiting) {
        return WithCrLf(pending_->text);
    }
    // The raw text keeps every character as it is (Qt's plain-text export
    // would turn a no-break space into a blank); blocks are separated by
    // U+2029, which the text edge turns into CR LF.
    return QStringToAnsi(editor()->document()->toRawText());
}

void TMemo::SetText(const std::string& text) {
    const auto traced = vcl::trace::LongTextTrace(Name(), "Text", [this] { return Text(); });
    pending_->text.assign(text);
    ScheduleFlush();
}

void TMemo::SetText(std::string&& text) {
    const auto traced = vcl::trace::LongTextTrace(Name(), "Text", [this] { return Text(); });
    pending_->text = std::move(text);
    ScheduleFlush();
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
        return;
    }
    pending_->waiting = false;
    const QString text = AnsiToQString(pending_->text);
    // The storage stays for the next assignment, unless it is large.
    if (pending_->text.capacity() > (std::size_t{1} << 20)) {
        pending_->text = std::string();
    } else {
        pending_->text.clear();
    }
    QPlainTextEdit* edit = editor();
    if (edit->lineWrapMode() != QPlainTextEdit::NoWrap) {
        const auto mode = HasLongRun(text) ? QTextOption::WrapAnywhere
                                           : QTextOption::WrapAtWordBoundaryOrAnywhere;
        if (mode != edit->wordWrapMode()) {
            // A new wrap mode lays out the old text again; with a long run in
            // it and word wrap that costs quadratic time, so drop it first.
            edit->document()->clear();
            edit->setWordWrapMode(mode);
        }
    }
    edit->setPlainText(text);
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
