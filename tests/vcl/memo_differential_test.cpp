// A memo holding a long generated text beside a plain QPlainTextEdit of the
// same font, size and text, wrapping as the text's shape asks. A seeded
// random walk of user actions goes to both, and after every step the two must
// agree in text, selection, scroll range and position (to a fraction of a
// pixel), undo and redo, and what a copy or cut puts on the clipboard. A
// difference names the seed, the step, the last actions and the text around
// the first difference. Every drop is compared, texts with a line break
// included; where Qt's own drop would crash the plain editor, the plain
// editor gets the text inserted at the drop point by hand instead. On X11 the
// walk also drags selections within the editors, which the offscreen platform
// cannot; each walk prints how many drops and drags it made.
#include "common/editor_probes.h"
#include "form_fixture.h"
#include "vcl/TMemo.h"
#include "vcl/memo/MemoEditor.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <sstream>

namespace {

// The wrap mode a plain editor needs for this text: a run of more than 2,000
// characters without a blank wraps anywhere (word wrap would cost quadratic
// time there), any other text at word boundaries.
QTextOption::WrapMode WrapFor(const QString& text) {
    qsizetype run = 0;
    for (QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > 2000) {
            return QTextOption::WrapAnywhere;
        }
    }
    return QTextOption::WrapAtWordBoundaryOrAnywhere;
}

// The offset of the text in the view, fraction included, which the editor
// keeps to itself.
QPointF ContentOffset(const QPlainTextEdit* editor) {
    struct Open : QPlainTextEdit {
        using QPlainTextEdit::contentOffset;
    };
    return (editor->*(&Open::contentOffset))();
}

QAccessibleTextInterface* TextInterface(QWidget* editor) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(editor);
    return accessible != nullptr ? accessible->textInterface() : nullptr;
}

// The plain editor's text as the memo gives it: code page bytes, CR LF.
std::string AsMemoText(const QString& raw) {
    std::string text;
    text.reserve(static_cast<std::size_t>(raw.size()));
    for (QChar c : raw) {
        if (c == QChar::ParagraphSeparator || c == QLatin1Char('\n')) {
            text += "\r\n";
        } else {
            text += static_cast<char>(c.unicode() < 256 ? c.unicode() : '?');
        }
    }
    return text;
}

std::string Around(const std::string& text, std::size_t at) {
    const std::size_t from = at > 30 ? at - 30 : 0;
    return "\"" + text.substr(from, 60) + "\"";
}

// Where two texts first part, with the text around it on both sides.
std::string FirstDifference(const std::string& memo, const std::string& plain) {
    std::size_t at = 0;
    while (at < memo.size() && at < plain.size() && memo[at] == plain[at]) {
        ++at;
    }
    std::ostringstream out;
    out << "lengths " << memo.size() << " (memo) and " << plain.size()
        << " (plain), first difference at " << at << ": memo " << Around(memo, at) << ", plain "
        << Around(plain, at);
    return out.str();
}

enum class Shape { Letters, GroupsOfFive };

std::string Generated(Shape shape, std::size_t letters, std::mt19937& random) {
    std::string text;
    for (std::size_t i = 0; i < letters; ++i) {
        if (shape == Shape::GroupsOfFive && i > 0 && i % 5 == 0) {
            text += ' ';
        }
        text += static_cast<char>('A' + random() % 26);
    }
    return text;
}

class MemoDifferentialTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        form->SetBounds(20, 20, 900, 420);
        memo = form->Create<TMemo>(form.get(), "Memo2");
        memo->SetBounds(8, 8, 217, 89); // the cleaned-text memo's size and font
        memo->SetFont(TFont{"Courier New", 13, true, false, clGreen});
        plain = new QPlainTextEdit(form->Handle());
        plain->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        plain->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        plain->setTabChangesFocus(true);
        // A long run makes the memo wrap anywhere as soon as an edit builds
        // it; the plain editor follows its text's shape at the same moment.
        QObject::connect(plain->document(), &QTextDocument::contentsChange, plain, [this] {
            if (plain->wordWrapMode() != QTextOption::WrapAnywhere &&
                WrapFor(plain->document()->toRawText()) == QTextOption::WrapAnywhere) {
                plain->setWordWrapMode(QTextOption::WrapAnywhere);
            }
        });
        elsewhere = new QPushButton(QStringLiteral("elsewhere"), form->Handle());
        elsewhere->setGeometry(8, 380, 100, 30);
        ShowForm();
        MatchLook();
    }

public:
    QPlainTextEdit* editor() const { return static_cast<QPlainTextEdit*>(memo->Handle()); }

    // The plain editor gets what the memo was given: font, size and frame.
    void MatchLook() {
        plain->setFont(editor()->font());
        plain->setFrameStyle(editor()->frameStyle());
        plain->setGeometry(460, 8, editor()->width(), editor()->height());
    }

    // A handler's assignment: the focus is on a button, as after a click.
    void Assign(const std::string& text) {
        elsewhere->setFocus();
        memo->SetText(text);
        const QString shown = QString::fromLatin1(text.data(), qsizetype(text.size()));
        plain->setWordWrapMode(WrapFor(shown));
        plain->setPlainText(shown);
        Settle();
    }

    static void Settle() {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

protected:
    TMemo* memo = nullptr;
    QPlainTextEdit* plain = nullptr;
    QPushButton* elsewhere = nullptr;
};

// One random user action, done the same way to either editor.
struct Action {
    std::string name;
    std::function<void(QPlainTextEdit*)> perform;
    bool copies = false;  // puts something on the clipboard
    bool touches = true;  // gives the editor the focus first
    bool resizes = false; // changes the size or font of both
};

// Runs the context menu's action of that name (edit-paste, edit-undo, ...)
// as the user would pick it from the menu.
void FromContextMenu(QPlainTextEdit* editor, const QString& actionName, QPoint at) {
    bool found = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return;
        }
        for (QAction* action : menu->actions()) {
            if (action->objectName() == actionName) {
                found = true;
                if (action->isEnabled()) {
                    action->trigger();
                }
            }
        }
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, editor->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(editor->viewport(), &event);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(found) << "no menu entry " << actionName.toStdString();
}

// Qt's offscreen platform ends every drag at once without a drop; on X11 a
// drag within one window runs as a person's does.
bool DragsDrop() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Presses on the selection at `from`, moves past the drag distance, which
// starts the drag and its own event loop, and moves to `to` and lets go
// there, from within that loop.
void DragWithin(QPlainTextEdit* editor, QPoint from, QPoint to) {
    QWidget* view = editor->viewport();
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    bool released = false;
    QTimer::singleShot(0, view, [&] {
        QTest::mouseMove(view, to);
        QTest::mouseRelease(view, Qt::LeftButton, {}, to);
        released = true;
    });
    // After the drop Qt 6.4 passes the release on to the editor in the
    // window's coordinates instead of the view's, which puts the caret where
    // the point falls if the editor stood at the window's corner: a place
    // that depends on where the editor stands. Neither editor gets it.
    struct SwallowRelease : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            return event->type() == QEvent::MouseButtonRelease;
        }
    } swallow;
    view->installEventFilter(&swallow);
    const int away = QApplication::startDragDistance() + 4;
    QTest::mouseMove(view, from + QPoint(from.x() > away ? -away : away, 0));
    EXPECT_TRUE(QTest::qWaitFor([&] { return released; }, 5000)) << "the drag did not end";
    QCoreApplication::processEvents();
    view->removeEventFilter(&swallow);
}

// What a walk dragged and dropped, so that a run can show it did.
struct DragsAndDrops {
    int drops = 0;           // taken by the memo
    int dropsInTwoLines = 0; // of those, texts with a line break
    int dropsByHand = 0;     // where Qt's own drop would crash the plain editor
    int drags = 0;           // selections dragged within the memo
    int dragsDropped = 0;    // of those, drags that ended in a drop

    DragsAndDrops& operator+=(const DragsAndDrops& more) {
        drops += more.drops;
        dropsInTwoLines += more.dropsInTwoLines;
        dropsByHand += more.dropsByHand;
        drags += more.drags;
        dragsDropped += more.dragsDropped;
        return *this;
    }
};

// Counts the drops that reach a view.
class DropWatch : public QObject {
public:
    explicit DropWatch(QWidget* view) { view->installEventFilter(this); }
    int seen = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        seen += event->type() == QEvent::Drop ? 1 : 0;
        return false;
    }
};

class Walk {
public:
    Walk(MemoDifferentialTest& test, TMemo* memo, QPlainTextEdit* plain, unsigned seed)
        : memo_(memo), editor_(static_cast<QPlainTextEdit*>(memo->Handle())), plain_(plain),
          seed_(seed), random_(seed), test_(test) {}

    const DragsAndDrops& Counts() const { return counts_; }

    // Runs the steps; false at the first difference, which it reports.
    bool Run(Shape shape, int steps) {
        shape_ = shape;
        // Qt's own paste crashes on a clipboard that holds nothing, as X11's
        // does while nobody owns it; the plain editor is spared that.
        QApplication::clipboard()->setText(QStringLiteral("Klemmbrett"));
        test_.Assign(Generated(shape_, AnyLength(), random_));
        if (!Same("the first assignment")) {
            return false;
        }
        for (step_ = 1; step_ <= steps; ++step_) {
            const Action action = Next();
            log_.push_back(action.name);
            if (log_.size() > 12) {
                log_.pop_front();
            }
            if (trace_) {
                // A crash ends the walk without its report: the trace names the step.
                std::printf("seed %u, step %d: %s\n", seed_, step_, action.name.c_str());
                std::fflush(stdout);
            }
            std::string memoClip;
            for (QPlainTextEdit* editor : {editor_, plain_}) {
                if (action.touches) {
                    editor->setFocus(Qt::OtherFocusReason);
                }
                action.perform(editor);
                MemoDifferentialTest::Settle();
                if (editor == editor_) {
                    memoClip = QApplication::clipboard()->text().toStdString();
                }
            }
            if (action.resizes) {
                test_.MatchLook();
                MemoDifferentialTest::Settle();
            }
            FollowWrapRule();
            if (action.copies && memoClip != QApplication::clipboard()->text().toStdString()) {
                return Report(
                    "clipboard",
                    FirstDifference(memoClip, QApplication::clipboard()->text().toStdString()));
            }
            if (!Same(action.name)) {
                return false;
            }
        }
        return true;
    }

private:
    // Mostly texts a little longer than the shortest the memo holds in
    // blocks; now and then one of the length the window's memos get.
    std::size_t AnyLength() {
        return random_() % 8 == 0 ? 40000 + random_() % 2000 : 17000 + random_() % 6000;
    }

    QPoint AnyPoint() {
        const QSize size = plain_->viewport()->size();
        return QPoint(static_cast<int>(random_() % std::max(1, size.width())),
                      static_cast<int>(random_() % std::max(1, size.height())));
    }

    // Near a line's end, where the trailing blank of a wrapped line is.
    QPoint AtALineEnd() {
        const QPoint at = AnyPoint();
        const int width = plain_->viewport()->width();
        return QPoint(std::max(0, width - 1 - static_cast<int>(random_() % 12)), at.y());
    }

    // A point on a character of the selection in view, where a press starts
    // a drag; nothing when no part of it is in view.
    std::optional<QPoint> OnTheSelection() {
        const QTextCursor selection = plain_->textCursor();
        const int start = selection.selectionStart();
        const int length = selection.selectionEnd() - start;
        for (int attempt = 0; attempt < 8; ++attempt) {
            QTextCursor on(plain_->document());
            on.setPosition(start + static_cast<int>(random_() % static_cast<unsigned>(length)));
            const QRect caret = plain_->cursorRect(on);
            const QPoint at(caret.left() + 2, caret.center().y());
            const int hit = plain_->cursorForPosition(at).position();
            if (plain_->viewport()->rect().contains(at) && hit > start && hit < start + length) {
                return at;
            }
        }
        return std::nullopt;
    }

    Qt::KeyboardModifiers AnyModifiers() {
        Qt::KeyboardModifiers modifiers;
        if (random_() % 2 == 0) {
            modifiers |= Qt::ShiftModifier;
        }
        if (random_() % 3 == 0) {
            modifiers |= Qt::ControlModifier;
        }
        return modifiers;
    }

    Action Key(const char* name, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        std::string label = name;
        if (modifiers & Qt::ControlModifier) {
            label = "Ctrl+" + label;
        }
        if (modifiers & Qt::ShiftModifier) {
            label = "Shift+" + label;
        }
        return {label, [key, modifiers](QPlainTextEdit* e) { QTest::keyClick(e, key, modifiers); }};
    }

    Action Next() {
        static const std::pair<const char*, Qt::Key> moves[] = {
            {"Left", Qt::Key_Left},     {"Right", Qt::Key_Right},       {"Up", Qt::Key_Up},
            {"Down", Qt::Key_Down},     {"Home", Qt::Key_Home},         {"End", Qt::Key_End},
            {"PageUp", Qt::Key_PageUp}, {"PageDown", Qt::Key_PageDown},
        };
        static const char* const menuEntries[] = {"edit-copy", "edit-cut",  "edit-paste",
                                                  "edit-undo", "edit-redo", "edit-delete",
                                                  "select-all"};
        const unsigned kind = random_() % 100;
        if (kind < 30) {
            const auto& [name, key] = moves[random_() % std::size(moves)];
            return Key(name, key, AnyModifiers());
        }
        if (kind < 38) {
            const char letter = static_cast<char>('a' + random_() % 26);
            const std::string name(1, letter);
            return {"type " + name,
                    [name](QPlainTextEdit* e) { QTest::keyClicks(e, name.c_str()); }};
        }
        if (kind < 40) {
            return Key("Space", Qt::Key_Space, {});
        }
        if (kind < 42) {
            return Key("Return", Qt::Key_Return, {});
        }
        if (kind < 46) {
            const bool back = random_() % 2 == 0;
            const Qt::KeyboardModifiers modifiers =
                random_() % 4 == 0 ? Qt::ControlModifier : Qt::NoModifier;
            return back ? Key("Backspace", Qt::Key_Backspace, modifiers)
                        : Key("Delete", Qt::Key_Delete, modifiers);
        }
        if (kind < 56) {
            static const std::tuple<const char*, Qt::Key, Qt::KeyboardModifiers, bool> shortcuts[] =
                {
                    {"A", Qt::Key_A, Qt::ControlModifier, false},
                    {"C", Qt::Key_C, Qt::ControlModifier, true},
                    {"X", Qt::Key_X, Qt::ControlModifier, true},
                    {"V", Qt::Key_V, Qt::ControlModifier, false},
                    {"Z", Qt::Key_Z, Qt::ControlModifier, false},
                    {"Y", Qt::Key_Y, Qt::ControlModifier, false},
                    {"Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, false},
                };
            const auto& [name, key, modifiers, copies] =
                shortcuts[random_() % std::size(shortcuts)];
            Action action = Key(name, key, modifiers);
            action.copies = copies;
            return action;
        }
        if (kind < 64) {
            const QPoint at = AnyPoint();
            const Qt::KeyboardModifiers modifiers =
                random_() % 4 == 0 ? Qt::ShiftModifier : Qt::NoModifier;
            return {Describe("click", at) + (modifiers ? " with Shift" : ""),
                    [at, modifiers](QPlainTextEdit* e) {
                        QTest::mouseClick(e->viewport(), Qt::LeftButton, modifiers, at);
                    }};
        }
        if (kind < 68) {
            const QPoint at = AnyPoint();
            return {Describe("double-click", at), [at](QPlainTextEdit* e) {
                        QTest::mouseDClick(e->viewport(), Qt::LeftButton, {}, at);
                    }};
        }
        if (kind < 70) {
            const QPoint at = AnyPoint();
            return {Describe("triple-click", at), [at](QPlainTextEdit* e) {
                        QTest::mouseDClick(e->viewport(), Qt::LeftButton, {}, at);
                        QTest::mouseClick(e->viewport(), Qt::LeftButton, {}, at);
                    }};
        }
        // On X11 a selection is dragged now and then instead of a menu entry.
        if (kind < 78 && plain_->textCursor().hasSelection() && DragsDrop()) {
            if (const std::optional<QPoint> from = OnTheSelection()) {
                const QPoint to = random_() % 3 == 0 ? AtALineEnd() : AnyPoint();
                return {Describe("drag of the selection from", *from) + Describe(" to", to),
                        [this, from, to](QPlainTextEdit* e) { Drag(e, *from, to); }};
            }
        }
        if (kind < 74 && !plain_->textCursor().hasSelection()) {
            // Pressing on a selection would start a drag instead.
            const QPoint from = AnyPoint();
            const QPoint to = AnyPoint();
            return {Describe("drag-select from", from) + Describe(" to", to),
                    [from, to](QPlainTextEdit* e) {
                        QTest::mousePress(e->viewport(), Qt::LeftButton, {}, from);
                        QTest::mouseMove(e->viewport(), (from + to) / 2);
                        QTest::mouseMove(e->viewport(), to);
                        QTest::mouseRelease(e->viewport(), Qt::LeftButton, {}, to);
                    }};
        }
        if (kind < 82) {
            const QString entry =
                QString::fromLatin1(menuEntries[random_() % std::size(menuEntries)]);
            const QPoint at = AnyPoint();
            Action action{Describe("context menu " + entry.toStdString() + " at", at),
                          [entry, at](QPlainTextEdit* e) { FromContextMenu(e, entry, at); }};
            action.copies =
                entry == QLatin1String("edit-copy") || entry == QLatin1String("edit-cut");
            return action;
        }
        if (kind < 85) {
            const QPoint at = random_() % 3 == 0 ? AtALineEnd() : AnyPoint();
            const bool touches = random_() % 2 == 0;
            QString text(static_cast<qsizetype>(1 + random_() % 90), QLatin1Char('d'));
            if (random_() % 3 == 0) {
                text.insert(static_cast<qsizetype>(random_() % text.size()), QLatin1Char('\n'));
            }
            Action action{Describe(std::string(touches ? "" : "untouched ") + "drop of " +
                                       std::to_string(text.size()) + " characters" +
                                       (text.contains(QLatin1Char('\n')) ? " in two lines" : "") +
                                       " at",
                                   at),
                          [this, text, at](QPlainTextEdit* e) { Drop(e, text, at); }};
            action.touches = touches;
            return action;
        }
        if (kind < 87) {
            const QString commit = random_() % 2 == 0 ? QString(QChar(0xE4)) : QStringLiteral("im");
            return {"input method commits " + commit.toStdString(), [commit](QPlainTextEdit* e) {
                        QInputMethodEvent event;
                        event.setCommitString(commit);
                        QCoreApplication::sendEvent(e, &event);
                    }};
        }
        if (kind < 89) {
            const QPoint at = AnyPoint();
            const int delta = random_() % 2 == 0 ? 120 : -120;
            Action action{Describe("wheel " + std::to_string(delta) + " at", at),
                          [at, delta](QPlainTextEdit* e) {
                              QWheelEvent wheel(at, e->viewport()->mapToGlobal(at), QPoint(),
                                                QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                                                Qt::NoScrollPhase, false);
                              QCoreApplication::sendEvent(e->viewport(), &wheel);
                          }};
            action.touches = false;
            return action;
        }
        if (kind < 91) {
            // A click on the bar: an arrow, the trough or the handle, by height.
            const int y =
                static_cast<int>(random_() % std::max(1, plain_->verticalScrollBar()->height()));
            Action action{"scroll bar click at height " + std::to_string(y),
                          [y](QPlainTextEdit* e) {
                              QScrollBar* bar = e->verticalScrollBar();
                              const QPoint at(bar->width() / 2, y);
                              QTest::mouseClick(bar, Qt::LeftButton, {}, at);
                          }};
            action.touches = false;
            return action;
        }
        if (kind < 93) {
            const int width = 150 + static_cast<int>(random_() % 250);
            const int height = 60 + static_cast<int>(random_() % 140);
            Action action{"resize to " + std::to_string(width) + "x" + std::to_string(height),
                          [this, width, height](QPlainTextEdit* e) {
                              if (e == editor_) {
                                  memo_->SetBounds(8, 8, width, height);
                              }
                          }};
            action.touches = false;
            action.resizes = true;
            return action;
        }
        if (kind < 95) {
            const int size = random_() % 2 == 0 ? 11 : 13;
            Action action{"font size " + std::to_string(size), [this, size](QPlainTextEdit* e) {
                              if (e == editor_) {
                                  memo_->SetFont(TFont{"Courier New", size, true, false, clGreen});
                              }
                          }};
            action.touches = false;
            action.resizes = true;
            return action;
        }
        // A handler assigns a new text, of the walk's shape or a short one.
        std::string text = random_() % 5 == 0 ? std::string("Hallo Welt\r\nzweite Zeile")
                                              : Generated(shape_, AnyLength(), random_);
        Action action{"assignment of " + std::to_string(text.size()) + " characters",
                      [this, text](QPlainTextEdit* e) {
                          if (e == editor_) {
                              test_.Assign(text);
                          }
                      }};
        action.touches = false;
        return action;
    }

    // Whether Qt's own drop would crash: it scrolls to the caret while the
    // paragraph's layout is the one from before the drop, and reads a line
    // that is not there when the caret has run past the old end of a
    // paragraph already laid out. A text with a line break leaves the caret
    // in a paragraph of its own, laid out afresh. Told from the plain editor
    // before its drop, which is in the memo's state before the memo's.
    bool CrashesQtsDrop(const QString& text, QPoint at) const {
        const QTextCursor drop = plain_->cursorForPosition(at);
        const QTextBlock block = drop.block();
        const QTextLayout* lines = block.layout();
        if (lines == nullptr || lines->lineCount() == 0 || text.contains(QLatin1Char('\n'))) {
            return false;
        }
        const int caret = drop.position() - block.position() + static_cast<int>(text.size());
        const QTextLine last = lines->lineAt(lines->lineCount() - 1);
        // The old layout knows no line for the old end once the text has grown.
        return caret >= last.textStart() + last.textLength();
    }

    void Drag(QPlainTextEdit* editor, QPoint from, QPoint to) {
        const int dropsBefore = memoDrops_.seen;
        DragWithin(editor, from, to);
        if (editor == editor_) {
            ++counts_.drags;
            counts_.dragsDropped += memoDrops_.seen > dropsBefore ? 1 : 0;
        }
    }

    // The memo takes every drop as a person makes it. So does the plain
    // editor, unless Qt's own drop would crash there: then the text goes in
    // at the drop point by hand, as one step, the caret behind it and in view.
    void Drop(QPlainTextEdit* editor, const QString& text, QPoint at) {
        const bool twoLines = text.contains(QLatin1Char('\n'));
        if (editor == editor_) {
            if (DropText(editor, text, at)) {
                ++counts_.drops;
                counts_.dropsInTwoLines += twoLines ? 1 : 0;
            } else {
                ADD_FAILURE() << "seed " << seed_ << ", step " << step_
                              << ": the memo refused a drop";
            }
            return;
        }
        if (!CrashesQtsDrop(text, at)) {
            DropText(editor, text, at);
            return;
        }
        ++counts_.dropsByHand;
        QTextCursor place = editor->cursorForPosition(at);
        place.beginEditBlock(); // a step of its own, which typing after it does not join
        place.insertText(text);
        place.endEditBlock();
        editor->setTextCursor(place);
        editor->ensureCursorVisible();
    }

    static std::string Describe(const std::string& what, QPoint at) {
        return what + " (" + std::to_string(at.x()) + "," + std::to_string(at.y()) + ")";
    }

    // The memo goes back to word wrap a moment after its last long run is
    // gone; the plain editor follows the text's shape at once.
    void FollowWrapRule() {
        const QTextOption::WrapMode wanted = WrapFor(plain_->document()->toRawText());
        if (wanted != plain_->wordWrapMode()) {
            plain_->setWordWrapMode(wanted);
            if (wanted != QTextOption::WrapAnywhere) {
                // The memo looks again once edits have paused.
                EXPECT_TRUE(QTest::qWaitFor(
                    [this, wanted] { return editor_->wordWrapMode() == wanted; }, 5000))
                    << "the memo did not take up the plain editor's wrap mode";
            }
            MemoDifferentialTest::Settle();
        }
    }

    bool Same(const std::string& after) {
        const std::string memoText = memo_->Text();
        const std::string plainText = AsMemoText(plain_->document()->toRawText());
        if (memoText != plainText) {
            return Report("text after " + after, FirstDifference(memoText, plainText));
        }
        const QTextCursor m = editor_->textCursor();
        const QTextCursor p = plain_->textCursor();
        if (m.anchor() != p.anchor() || m.position() != p.position()) {
            std::ostringstream out;
            out << "memo " << m.anchor() << ".." << m.position() << ", plain " << p.anchor() << ".."
                << p.position() << ", text at the plain caret "
                << Around(plainText, std::size_t(p.position()));
            return Report("selection after " + after, out.str());
        }
        const QScrollBar* mb = editor_->verticalScrollBar();
        const QScrollBar* pb = plain_->verticalScrollBar();
        if (mb->maximum() != pb->maximum() || mb->value() != pb->value() ||
            mb->pageStep() != pb->pageStep()) {
            std::ostringstream out;
            out << "memo range " << mb->maximum() << " at " << mb->value() << " page "
                << mb->pageStep() << ", plain range " << pb->maximum() << " at " << pb->value()
                << " page " << pb->pageStep() << "; lines "
                << editor_->document()->documentLayout()->documentSize().height() << " and "
                << plain_->document()->documentLayout()->documentSize().height() << ", blocks "
                << editor_->document()->blockCount() << ", characters " << plainText.size();
            return Report("scroll bar after " + after, out.str());
        }
        // Where the text sits in the view, to a fraction of a pixel: a drop
        // finds its place from it.
        if (ContentOffset(editor_) != ContentOffset(plain_)) {
            std::ostringstream out;
            out << "memo at " << ContentOffset(editor_).y() << ", plain at "
                << ContentOffset(plain_).y() << ", bar " << mb->value();
            return Report("view offset after " + after, out.str());
        }
        // What a screen reader sees: the same length, caret and selection.
        QAccessibleTextInterface* memoReader = TextInterface(editor_);
        QAccessibleTextInterface* plainReader = TextInterface(plain_);
        int memoStart = 0, memoEnd = 0, plainStart = 0, plainEnd = 0;
        memoReader->selection(0, &memoStart, &memoEnd);
        plainReader->selection(0, &plainStart, &plainEnd);
        if (memoReader->characterCount() != plainReader->characterCount() ||
            memoReader->cursorPosition() != plainReader->cursorPosition() ||
            memoStart != plainStart || memoEnd != plainEnd) {
            std::ostringstream out;
            out << "memo " << memoReader->characterCount() << " characters, caret "
                << memoReader->cursorPosition() << ", selection " << memoStart << ".." << memoEnd
                << "; plain " << plainReader->characterCount() << ", "
                << plainReader->cursorPosition() << ", " << plainStart << ".." << plainEnd;
            return Report("screen reader's view after " + after, out.str());
        }
        // A text shown in blocks shows the plain editor's lines.
        if (static_cast<vcl::MemoEditor*>(editor_)->HoldsLineBlocks() &&
            DisplayLines(editor_) != DisplayLines(plain_)) {
            return Report("lines shown after " + after, "the blocks show other lines");
        }
        if (editor_->document()->isUndoAvailable() != plain_->document()->isUndoAvailable() ||
            editor_->document()->isRedoAvailable() != plain_->document()->isRedoAvailable()) {
            return Report("undo history after " + after, "undo or redo available in one only");
        }
        return true;
    }

    bool Report(const std::string& what, const std::string& detail) {
        std::ostringstream out;
        out << "seed " << seed_ << ", " << (shape_ == Shape::Letters ? "letters" : "groups of five")
            << ", step " << step_ << ": " << what << "\n  " << detail << "\n  last actions:";
        for (const std::string& name : log_) {
            out << "\n    " << name;
        }
        ADD_FAILURE() << out.str();
        return false;
    }

    TMemo* memo_;
    QPlainTextEdit* editor_;
    QPlainTextEdit* plain_;
    unsigned seed_;
    std::mt19937 random_;
    MemoDifferentialTest& test_;
    Shape shape_ = Shape::Letters;
    int step_ = 0;
    bool trace_ = qEnvironmentVariableIsSet("QUENDREL_MEMO_WALK_TRACE");
    std::deque<std::string> log_;
    DragsAndDrops counts_;
    DropWatch memoDrops_{editor_->viewport()};
};

// Seeds and steps per run; QUENDREL_MEMO_WALK="first-seed seeds steps" runs more,
// and QUENDREL_MEMO_WALK_TRACE=1 prints each action before it runs.
struct WalkSize {
    unsigned firstSeed = 1;
    unsigned seeds = 3;
    int steps = 700;
};

WalkSize WalkSizeFromEnvironment() {
    WalkSize size;
    const QByteArray setting = qgetenv("QUENDREL_MEMO_WALK");
    if (!setting.isEmpty()) {
        std::istringstream in(setting.toStdString());
        in >> size.firstSeed >> size.seeds >> size.steps;
    }
    return size;
}

// Every walk drops texts, some with a line break; on X11 it also drags
// selections, and some of those drags must end in a drop. The counts are
// printed, so that a run shows what it did.
void CheckDragsAndDrops(const char* walk, const DragsAndDrops& counts) {
    std::printf("%s: %d drops (%d with a line break, %d compared with an insertion by hand), "
                "%d drags of a selection (%d dropped)\n",
                walk, counts.drops, counts.dropsInTwoLines, counts.dropsByHand, counts.drags,
                counts.dragsDropped);
    EXPECT_GT(counts.drops, 0);
    EXPECT_GT(counts.dropsInTwoLines, 0);
    if (DragsDrop()) {
        EXPECT_GT(counts.drags, 0);
        EXPECT_GT(counts.dragsDropped, 0);
    }
}

TEST_F(MemoDifferentialTest, LettersInOneBlockBehaveAsInAPlainEditor) {
    const WalkSize size = WalkSizeFromEnvironment();
    DragsAndDrops counts;
    for (unsigned seed = size.firstSeed; seed < size.firstSeed + size.seeds; ++seed) {
        Walk walk(*this, memo, plain, seed);
        const bool same = walk.Run(Shape::Letters, size.steps);
        counts += walk.Counts();
        if (!same) {
            return;
        }
    }
    CheckDragsAndDrops("letters", counts);
}

TEST_F(MemoDifferentialTest, GroupsOfFiveBehaveAsInAPlainEditor) {
    const WalkSize size = WalkSizeFromEnvironment();
    DragsAndDrops counts;
    for (unsigned seed = size.firstSeed; seed < size.firstSeed + size.seeds; ++seed) {
        Walk walk(*this, memo, plain, seed + 1000);
        const bool same = walk.Run(Shape::GroupsOfFive, size.steps);
        counts += walk.Counts();
        if (!same) {
            return;
        }
    }
    CheckDragsAndDrops("groups of five", counts);
}

// A drop onto a long generated text that nobody has touched yet: the memo
// shows it in blocks until the drag arrives, and the drop must land where a
// plain editor puts it, in the text and the view as shown. Some views sit a
// fraction of a pixel off the line grid: an assignment leaves them so when
// the view was scrolled before (Qt keeps the fraction).
TEST_F(MemoDifferentialTest, ADropOntoAnUntouchedLongTextLandsAsInAPlainEditor) {
    struct Case {
        const char* what;
        int width;             // of the memo, as in the window
        std::size_t letters;   // in groups of five
        int scrolledBefore;    // lines the view was scrolled before the assignment
        QPointF place;         // in parts of the view's width and height
        bool twoLines = false; // the text dropped holds a line break
    };
    const Case cases[] = {
        {"narrow memo, a line's end half-way down", 217, 33974, 0, {0.976, 0.489}},
        {"narrow memo, a line's end at the top", 217, 33974, 0, {0.999, 0.0}},
        {"narrow memo, view off the grid, a line's end", 217, 33974, 3, {0.976, 0.489}},
        {"narrow memo, view off the grid, the bottom line", 217, 33974, 10, {0.5, 0.99}},
        {"wide memo, low in the view", 361, 146794, 0, {0.618, 0.773}},
        {"wide memo, view off the grid, low in the view", 361, 146794, 3, {0.618, 0.773}},
        {"wide memo, view off the grid, a line's end", 361, 146794, 100, {0.995, 0.3}},
        {"narrow memo, two lines at a line's end", 217, 33974, 0, {0.976, 0.489}, true},
        {"wide memo, view off the grid, two lines low in the view",
         361,
         146794,
         3,
         {0.618, 0.773},
         true},
    };
    std::mt19937 random(21);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        memo->SetBounds(8, 8, c.width, 89);
        MatchLook();
        Settle();
        if (c.scrolledBefore > 0) {
            Assign(Generated(Shape::GroupsOfFive, 20000, random));
            for (QPlainTextEdit* e : {editor(), plain}) {
                e->setFocus();
                e->verticalScrollBar()->setValue(c.scrolledBefore);
            }
            Settle();
        }
        Assign(Generated(Shape::GroupsOfFive, c.letters, random));
        ASSERT_TRUE(static_cast<vcl::MemoEditor*>(editor())->HoldsLineBlocks());
        ASSERT_EQ(ContentOffset(editor()).y(), ContentOffset(plain).y())
            << "the views differ already";
        const QSize view = plain->viewport()->size();
        const QPoint at(std::min(view.width() - 1, int(c.place.x() * view.width())),
                        std::min(view.height() - 1, int(c.place.y() * view.height())));
        QString dropped(28, QLatin1Char('d'));
        if (c.twoLines) {
            dropped[14] = QLatin1Char('\n');
        }

        EXPECT_TRUE(DropText(editor(), dropped, at));
        EXPECT_TRUE(DropText(plain, dropped, at));
        Settle();
        const std::string memoText = memo->Text();
        const std::string plainText = AsMemoText(plain->document()->toRawText());
        EXPECT_TRUE(memoText == plainText) << FirstDifference(memoText, plainText);
        EXPECT_EQ(plainText.find("d\r\nd") != std::string::npos, c.twoLines);
        EXPECT_EQ(editor()->textCursor().position(), plain->textCursor().position());
        EXPECT_EQ(editor()->verticalScrollBar()->value(), plain->verticalScrollBar()->value());
        EXPECT_EQ(ContentOffset(editor()).y(), ContentOffset(plain).y());
    }
}

// A selection dragged within the memo moves as in a plain editor: forward,
// back, to a line's end, onto itself and to the bottom line, where a drag
// near the edge would scroll.
TEST_F(MemoDifferentialTest, ADragWithinTheMemoMovesTheTextAsInAPlainEditor) {
    if (!DragsDrop()) {
        GTEST_SKIP() << "drags end without a drop on "
                     << QGuiApplication::platformName().toStdString();
    }
    struct Case {
        const char* what;
        int from, to;  // the selection
        QPointF place; // where it is dropped, in parts of the view's width and height,
                       // unless onto the selection itself
        bool moves;    // the text changes
    };
    const Case cases[] = {
        {"forward", 6, 17, {0.5, 0.5}, true},
        {"back", 80, 92, {0.1, 0.05}, true},
        {"to a line's end", 30, 41, {0.999, 0.3}, true},
        {"onto itself", 24, 47, {}, false},
        {"to the bottom line", 0, 11, {0.4, 0.97}, true},
    };
    std::mt19937 random(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string original = Generated(Shape::GroupsOfFive, 20000, random);
        Assign(original);
        for (QPlainTextEdit* e : {editor(), plain}) {
            e->setFocus();
            QTextCursor selection(e->document());
            selection.setPosition(c.from);
            selection.setPosition(c.to, QTextCursor::KeepAnchor);
            e->setTextCursor(selection);
        }
        Settle();
        QTextCursor middle(plain->document());
        middle.setPosition((c.from + c.to) / 2);
        const QPoint from = plain->cursorRect(middle).center() + QPoint(2, 0);
        const QSize view = plain->viewport()->size();
        QPoint to(std::min(view.width() - 1, int(c.place.x() * view.width())),
                  std::min(view.height() - 1, int(c.place.y() * view.height())));
        if (!c.moves) {
            QTextCursor inside(plain->document());
            inside.setPosition(c.from + 2);
            to = plain->cursorRect(inside).center() + QPoint(2, 0);
        }
        for (QPlainTextEdit* e : {editor(), plain}) {
            DragWithin(e, from, to);
            Settle();
        }
        const std::string memoText = memo->Text();
        const std::string plainText = AsMemoText(plain->document()->toRawText());
        EXPECT_TRUE(memoText == plainText) << FirstDifference(memoText, plainText);
        EXPECT_EQ(plainText != original, c.moves) << "the drag did not go as meant";
        EXPECT_EQ(editor()->textCursor().anchor(), plain->textCursor().anchor());
        EXPECT_EQ(editor()->textCursor().position(), plain->textCursor().position());
        EXPECT_EQ(editor()->verticalScrollBar()->value(), plain->verticalScrollBar()->value());
        EXPECT_EQ(ContentOffset(editor()).y(), ContentOffset(plain).y());
        EXPECT_EQ(editor()->document()->isUndoAvailable(), plain->document()->isUndoAvailable());
    }
}

// A drop onto a long text the user has already worked in: typed into,
// selected by pages, undone, resized. The memo holds it as one paragraph by
// then and must put the drop where a plain editor does: at the point in the
// lines shown as the drop arrives. A dropped run too long for word wrap
// switches the memo to wrapping anywhere only once it is in; a plain editor
// that wraps anywhere beforehand shows other lines and puts it elsewhere.
TEST_F(MemoDifferentialTest, ADropOntoATouchedLongTextLandsAsInAPlainEditor) {
    struct Step {
        std::string typed;                 // typed, when not empty
        Qt::Key key = Qt::Key_unknown;     // or a key pressed
        Qt::KeyboardModifiers modifiers{}; // with it
        QSize size;                        // or the memo resized, when valid
        std::optional<QPointF> click;      // or a click, in parts of the view's width and height
    };
    const auto type = [](std::string text) {
        return Step{std::move(text), Qt::Key_unknown, {}, {}, {}};
    };
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        return Step{{}, key, modifiers, {}, {}};
    };
    const auto resize = [](int width, int height) {
        return Step{{}, Qt::Key_unknown, {}, QSize(width, height), {}};
    };
    const auto click = [](qreal x, qreal y) {
        return Step{{}, Qt::Key_unknown, {}, {}, QPointF(x, y)};
    };
    struct Case {
        const char* what;
        QSize size; // the memo's in the window
        Shape shape;
        std::size_t letters;
        std::vector<Step> steps;
        int dropped;                                 // letters dropped
        QPointF place;                               // in parts of the view's width and height
        QTextOption::WrapMode wrapBefore, wrapAfter; // the drop's
        bool scrolled = false; // the view is scrolled down as the drop arrives
    };
    const auto words = QTextOption::WrapAtWordBoundaryOrAnywhere;
    const auto anywhere = QTextOption::WrapAnywhere;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    const Case cases[] = {
        {"output memo, resized, a long run dropped near a line's end",
         {361, 89},
         Shape::GroupsOfFive,
         139170, // 167,000 characters
         {resize(473, 108), press(Qt::Key_Home, ctrl), press(Qt::Key_Right),
          press(Qt::Key_Delete, Qt::ShiftModifier)},
         3440,
         {0.894, 0.284},
         words,
         anywhere},
        {"middle memo, typed, resized and undone, a short text dropped",
         {217, 89},
         Shape::Letters,
         358000,
         {type("I"), press(Qt::Key_PageDown, ctrlShift), resize(245, 155), type("n "),
          press(Qt::Key_PageDown, ctrlShift), press(Qt::Key_Z, ctrl), press(Qt::Key_PageUp, ctrl),
          type("L X"), press(Qt::Key_Right)},
         4,
         {0.148, 0.313},
         anywhere,
         anywhere},
        // Qt binds neither Ctrl+Shift+PageDown nor Ctrl+PageUp, so above
        // nothing scrolls. The same steps as a user of a classic Windows memo
        // means them: a page selected down, and the caret put at the top of
        // the lines shown without scrolling (a click there). The drop then
        // arrives in a view scrolled down and a fraction of a pixel off the
        // line grid.
        {"middle memo, pages selected, typed over, undone, caret to the top of the view",
         {217, 89},
         Shape::Letters,
         358000,
         {type("I"), press(Qt::Key_PageDown, Qt::ShiftModifier), resize(245, 155), type("n "),
          press(Qt::Key_PageDown, Qt::ShiftModifier), press(Qt::Key_Z, ctrl), click(0.0, 0.0),
          type("L X"), press(Qt::Key_Right)},
         4,
         {0.148, 0.313},
         anywhere,
         anywhere,
         true},
    };
    std::mt19937 random(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        memo->SetBounds(8, 8, c.size.width(), c.size.height());
        MatchLook();
        Settle();
        Assign(Generated(c.shape, c.letters, random));
        for (const Step& step : c.steps) {
            if (step.size.isValid()) {
                memo->SetBounds(8, 8, step.size.width(), step.size.height());
                MatchLook();
                Settle();
                continue;
            }
            for (QPlainTextEdit* e : {editor(), plain}) {
                e->setFocus();
                if (step.click) {
                    const QSize view = e->viewport()->size();
                    QTest::mouseClick(e->viewport(), Qt::LeftButton, {},
                                      QPoint(int(step.click->x() * (view.width() - 1)),
                                             int(step.click->y() * (view.height() - 1))));
                } else if (!step.typed.empty()) {
                    QTest::keyClicks(e, step.typed.c_str());
                } else {
                    QTest::keyClick(e, step.key, step.modifiers);
                }
                Settle();
            }
        }
        ASSERT_FALSE(static_cast<vcl::MemoEditor*>(editor())->HoldsLineBlocks());
        const std::string dropped = Generated(Shape::Letters, std::size_t(c.dropped), random);
        const QString droppedText = QString::fromLatin1(dropped.data(), qsizetype(dropped.size()));
        const QSize view = plain->viewport()->size();
        const QPoint at(std::min(view.width() - 1, int(c.place.x() * view.width())),
                        std::min(view.height() - 1, int(c.place.y() * view.height())));

        EXPECT_EQ(editor()->wordWrapMode(), c.wrapBefore);
        ASSERT_EQ(plain->wordWrapMode(), c.wrapBefore);
        ASSERT_EQ(plain->verticalScrollBar()->value() > 0, c.scrolled) << "the steps went astray";
        const int pointedAt = plain->cursorForPosition(at).position();

        EXPECT_TRUE(DropText(editor(), droppedText, at));
        EXPECT_TRUE(DropText(plain, droppedText, at));
        Settle();
        EXPECT_EQ(editor()->wordWrapMode(), c.wrapAfter);
        const std::string memoText = memo->Text();
        const std::string plainText = AsMemoText(plain->document()->toRawText());
        EXPECT_TRUE(memoText == plainText) << FirstDifference(memoText, plainText);
        EXPECT_TRUE(memoText.compare(std::size_t(pointedAt), dropped.size(), dropped) == 0)
            << "the text dropped is not where the point was, at " << pointedAt;
        EXPECT_EQ(editor()->textCursor().position(), pointedAt + c.dropped);
        EXPECT_EQ(editor()->textCursor().position(), plain->textCursor().position());
        EXPECT_EQ(editor()->verticalScrollBar()->value(), plain->verticalScrollBar()->value());
        EXPECT_EQ(ContentOffset(editor()), ContentOffset(plain));
    }
}

} // namespace
