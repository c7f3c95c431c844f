/*
 * Tests how the memo keeps text between its byte strings and the Qt editor widget: SetText holds
 * an assignment pending, and the event loop, a paint or a key hands it to the document, while
 * Text() answers from the pending text until then and from the document after. Around this, the
 * tests check line breaks read back as CR LF, the code page for pasted text, Enter handling, wrap
 * modes, the scroll bar property, teardown with an assignment pending, the busy cursor of a first
 * touch, and pasting an empty clipboard. Each test gets a fresh memo, and the form is shown only
 * where a test calls ShowForm.
 */
#include "form_fixture.h"
#include "vcl/TBitBtn.h"
#include "vcl/TMemo.h"
#include "vcl/memo/MemoEditor.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPointer>
#include <optional>

#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

namespace {

class MemoTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        memo = form->Create<TMemo>(form.get(), "Memo1");
        memo->SetBounds(8, 8, 220, 89);
    }
    // The widget is read as a QPlainTextEdit, the base the memo's own editor class builds on.
    QPlainTextEdit* editor() const { return static_cast<QPlainTextEdit*>(memo->Handle()); }
    // toRawText gives what really reached the document, apart from what Text() reports.
    QString documentText() const { return editor()->document()->toRawText(); }
    // Lets the event loop hand a pending assignment to the widget.
    static void RunLoop() { QCoreApplication::processEvents(); }

    TMemo* memo = nullptr;
};

// Builds the 254 byte values other than CR and LF, with CR LF after bytes 63, 127, 191 and 255, so
// the lines hold 62, 64, 64 and 64 bytes.
TEST_F(MemoTest, EveryByteValueAndCrLfComeBackUnchanged) {
    std::string text;
    for (int byte = 0; byte < 256; ++byte) {
        if (byte != '\r' && byte != '\n') {
            text += static_cast<char>(byte);
        }
        if (byte % 64 == 63) {
            text += "\r\n";
        }
    }
    text += "\xA0 \xA0\r\n\r\n"; // no-break spaces, an empty line and an empty last line
    memo->SetText(text);
    // Read twice: first from the pending assignment, then, after the loop, from the document.
    EXPECT_EQ(memo->Text(), text) << "while the assignment waits";
    RunLoop();
    // A no-break space in the document shows the hand-over happened before the second read.
    ASSERT_TRUE(documentText().contains(QChar(0xA0))) << "the document holds the text now";
    EXPECT_EQ(memo->Text(), text) << "read from the document";
}

// A lone CR or LF becomes CR LF; "\r\r\n" is a lone CR then a pair, so two pairs; "\n\r" is two
// lone breaks. The NUL case gives explicit lengths so the zero byte stays in.
TEST_F(MemoTest, LoneLineBreaksReadBackAsCrLfBeforeAndAfterDisplay) {
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {"a\rb", "a\r\nb"},
        {"a\nb", "a\r\nb"},
        {"a\r\r\nb", "a\r\n\r\nb"},
        {"\n\r", "\r\n\r\n"},
        {"end\n", "end\r\n"},
        {"", ""},
        {std::string("\0\n", 2), std::string("\0\r\n", 3)},
    };
    for (const auto& c : cases) {
        memo->SetText(c.text);
        EXPECT_EQ(memo->Text(), c.expected) << "pending";
        RunLoop();
        EXPECT_EQ(memo->Text(), c.expected) << "shown";
    }
}

// The emoji, the right-to-left mark and the CJK character each read back as one '?', the emoji's
// surrogate pair included; the last three characters are in the code page and come back as one
// byte each.
TEST_F(MemoTest, PastedCharactersOutsideTheCodePageReadAsQuestionMarks) {
    ShowForm();
    memo->Clear();
    editor()->setFocus();
    QApplication::clipboard()->setText(
        QString::fromUtf16(u"a\U0001F600b\u200Fc\u4E2Dd\u00E4\u00A0\u20AC"));
    QTest::keyClick(editor(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(memo->Text(), "a?b?c?d\xE4\xA0\x80");
}

// Both Return and keypad Enter insert a break read back as CR LF, and the OK button's OnClick
// never runs.
TEST_F(MemoTest, EnterStartsANewLineAndPressesNoDefaultButton) {
    auto* ok = form->Create<TBitBtn>(form.get(), "BitBtn1");
    ok->SetKind(bkOK);
    int pressed = 0;
    ok->OnClick = [&](TObject*) { ++pressed; };
    ShowForm();
    editor()->setFocus();
    QTest::keyClicks(editor(), "ab");
    QTest::keyClick(editor(), Qt::Key_Return);
    QTest::keyClicks(editor(), "cd");
    QTest::keyClick(editor(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(memo->Text(), "ab\r\ncd\r\n");
    EXPECT_EQ(pressed, 0);
}

// The "!" lands after "start", so the pending text reached the document before the key was
// handled; a later SetText discards the typed text at once for Text() and after the loop in the
// document.
TEST_F(MemoTest, AnAssignmentReplacesWhatTheUserTyped) {
    ShowForm();
    memo->SetText("start");
    editor()->setFocus();
    QTest::keyClick(editor(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(editor(), "!"); // the pending text is shown before the key lands
    EXPECT_EQ(memo->Text(), "start!");
    memo->SetText("new");
    EXPECT_EQ(memo->Text(), "new");
    RunLoop();
    EXPECT_EQ(documentText(), QStringLiteral("new"));
}

// perAssignment counts the contentsChange signals of one hand-over, so 100 assignments in a row
// must cost the same as one, with only the last text arriving.
TEST_F(MemoTest, ManyAssignmentsInARowReachTheDocumentOnce) {
    ShowForm();
    int changes = 0;
    QObject::connect(editor()->document(), &QTextDocument::contentsChange,
                     [&](int, int, int) { ++changes; });
    memo->SetText("one");
    RunLoop();
    const int perAssignment = changes;
    ASSERT_GT(perAssignment, 0);
    changes = 0;
    for (int i = 0; i < 100; ++i) {
        memo->SetText("text number " + std::to_string(i));
    }
    EXPECT_EQ(changes, 0) << "nothing reaches the document inside the handler";
    RunLoop();
    EXPECT_EQ(changes, perAssignment);
    EXPECT_EQ(documentText(), QStringLiteral("text number 99"));
}

// repaint paints before it returns, so the hand-over happens without the event loop.
TEST_F(MemoTest, PaintingShowsThePendingText) {
    ShowForm();
    memo->SetText("painted");
    editor()->viewport()->repaint();
    EXPECT_EQ(documentText(), QStringLiteral("painted"));
}

TEST_F(MemoTest, AlwaysHasAVerticalScrollBar) {
    ShowForm();
    // The value is the enumeration's name as a string; an unknown name throws invalid_argument.
    memo->SetProperty("ScrollBars", "ssVertical");
    EXPECT_TRUE(editor()->verticalScrollBar()->isVisible());
    EXPECT_FALSE(editor()->horizontalScrollBar()->isVisible());
    EXPECT_THROW(memo->SetProperty("ScrollBars", "sideways"), std::invalid_argument);
}

TEST_F(MemoTest, LongLinesWrapAtWordBoundaries) {
    ShowForm();
    std::string text;
    for (int i = 0; i < 40; ++i) {
        text += "word" + std::to_string(i) + " ";
    }
    memo->SetText(text);
    editor()->viewport()->repaint();
    const QTextBlock block = editor()->document()->firstBlock();
    ASSERT_GT(block.layout()->lineCount(), 1);
    const QTextLine first = block.layout()->lineAt(0);
    // textStart + textLength - 1 is the first display line's last character, a space when the
    // break falls after a word.
    EXPECT_EQ(block.text().at(first.textStart() + first.textLength() - 1), QLatin1Char(' '));
}

TEST_F(MemoTest, AWordLongerThanALineWrapsInsideIt) {
    ShowForm();
    // Both lengths must wrap into several lines, and Text keeps every character.
    for (std::size_t length : {300U, 50000U}) {
        memo->SetText(std::string(length, 'x'));
        editor()->viewport()->repaint();
        const QTextBlock block = editor()->document()->firstBlock();
        EXPECT_GT(block.layout()->lineCount(), 1) << length;
        EXPECT_EQ(memo->Text().size(), length);
    }
}

TEST_F(MemoTest, AVeryLongRunSwitchesToWrappingAnywhere) {
    ShowForm();
    memo->SetText(std::string(100000, 'A'));
    RunLoop();
    EXPECT_EQ(editor()->wordWrapMode(), QTextOption::WrapAnywhere);
    memo->SetText("short words again");
    RunLoop();
    EXPECT_EQ(editor()->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);

    // The same for a run the user pastes.
    editor()->setFocus();
    QApplication::clipboard()->setText(QString(100000, QLatin1Char('B')));
    QTest::keyClick(editor(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor()->wordWrapMode(), QTextOption::WrapAnywhere);
    // 17 is the length of "short words again"; the pasted run is added to that text.
    EXPECT_EQ(memo->Text().size(), 17U + 100000U);
}

// Exists for the sanitizer build, where a queued hand-over reaching the freed memo is a use after
// free.
TEST_F(MemoTest, DestroyedWithAnAssignmentPendingIsQuiet) {
    memo->SetText("never shown");
    const QPointer<QWidget> widget = editor();
    // Destroying the form destroys the memo and its widget, so the QPointer turns null before the
    // loop could run a queued hand-over.
    form.reset();
    ASSERT_TRUE(widget.isNull()) << "the memo's widget outlived its form";
    RunLoop();
}

// A long generated text is shown cheaply until the first click, which lays
// it out whole: the window waits, and shows that it does.
TEST_F(MemoTest, TheFirstTouchOfALongTextShowsABusyCursorWhileItWaits) {
    const struct {
        std::size_t length;
        bool busy;
    } cases[] = {{400 * 1024, true}, {20 * 1024, false}};
    memo->SetFont(TFont{"Courier New", 13, true, false, clGreen});
    auto* elsewhere = form->Create<TBitBtn>(form.get(), "BitBtn1");
    elsewhere->SetBounds(8, 120, 80, 25);
    ShowForm();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        std::string letters(c.length, 'A');
        for (std::size_t i = 0; i < letters.size(); ++i) {
            // i * 7 % 26 is (i * 7) % 26: letters step by seven through the alphabet with no
            // space, one long run.
            letters[i] = static_cast<char>('A' + i * 7 % 26);
        }
        // Focus is elsewhere before each assignment, so the memo holds line blocks, as asserted
        // next.
        elsewhere->Handle()->setFocus();
        memo->SetText(letters);
        editor()->viewport()->repaint();
        ASSERT_TRUE(static_cast<vcl::MemoEditor*>(editor())->HoldsLineBlocks());
        // The moment the one paragraph has been laid out, the longest wait.
        std::optional<Qt::CursorShape> whileLaidOut;
        QAbstractTextDocumentLayout* layout = editor()->document()->documentLayout();
        const QMetaObject::Connection watch =
            QObject::connect(layout, &QAbstractTextDocumentLayout::documentSizeChanged, [&] {
                const QTextBlock block = editor()->document()->firstBlock();
                // block.length() counts the block's closing separator, so a length above c.length
                // means the whole text is one block; only the first such layout step is recorded.
                if (!whileLaidOut && block.length() > static_cast<int>(c.length) &&
                    block.layout()->lineCount() > 0) {
                    const QCursor* shown = QGuiApplication::overrideCursor();
                    // No override cursor counts as the arrow.
                    whileLaidOut = shown != nullptr ? shown->shape() : Qt::ArrowCursor;
                }
            });
        QTest::mouseClick(editor()->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
        QObject::disconnect(watch);
        ASSERT_TRUE(whileLaidOut.has_value()) << "the click did not lay out the paragraph";
        EXPECT_EQ(*whileLaidOut == Qt::WaitCursor, c.busy);
        // After the click the override cursor must have been taken down again.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the busy cursor stayed";
        EXPECT_EQ(memo->Text(), letters);
    }
}

} // namespace

namespace {

// A clipboard that holds nothing at all, as X11 gives it while no program
// owns the clipboard: Qt 6.4's own paste reads the first of its formats and
// crashes. Pasting it into the memo, by key or by a program, changes nothing.
TEST_F(MemoTest, PastingAClipboardThatHoldsNothingChangesNothing) {
    ShowForm();
    memo->SetText("Hallo Welt");
    RunLoop();
    editor()->setFocus();
    QTest::keyClick(editor(), Qt::Key_End);
    for (const char* how : {"Ctrl+V", "Shift+Insert", "paste()"}) {
        SCOPED_TRACE(how);
        // The clipboard takes ownership of the QMimeData; an empty one offers no formats.
        QApplication::clipboard()->setMimeData(new QMimeData);
        if (std::string(how) == "Ctrl+V") {
            QTest::keyClick(editor(), Qt::Key_V, Qt::ControlModifier);
        } else if (std::string(how) == "Shift+Insert") {
            QTest::keyClick(editor(), Qt::Key_Insert, Qt::ShiftModifier);
        } else {
            editor()->paste();
        }
        EXPECT_EQ(memo->Text(), "Hallo Welt");
        // The caret stays after the ten characters of "Hallo Welt", and no undo step exists, so
        // nothing was inserted.
        EXPECT_EQ(editor()->textCursor().position(), 10);
        EXPECT_FALSE(editor()->document()->isUndoAvailable());
    }
}

} // namespace
