#include "form_fixture.h"
#include "vcl/TBitBtn.h"
#include "vcl/TMemo.h"

#include <QClipboard>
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
    QPlainTextEdit* editor() const { return static_cast<QPlainTextEdit*>(memo->Handle()); }
    QString documentText() const { return editor()->document()->toRawText(); }
    // Lets the event loop hand a pending assignment to the widget.
    static void RunLoop() { QCoreApplication::processEvents(); }

    TMemo* memo = nullptr;
};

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
    EXPECT_EQ(memo->Text(), text) << "while the assignment waits";
    RunLoop();
    ASSERT_TRUE(documentText().contains(QChar(0xA0))) << "the document holds the text now";
    EXPECT_EQ(memo->Text(), text) << "read from the document";
}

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

TEST_F(MemoTest, PastedCharactersOutsideTheCodePageReadAsQuestionMarks) {
    ShowForm();
    memo->Clear();
    editor()->setFocus();
    QApplication::clipboard()->setText(
        QString::fromUtf16(u"a\U0001F600b\u200Fc\u4E2Dd\u00E4\u00A0\u20AC"));
    QTest::keyClick(editor(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(memo->Text(), "a?b?c?d\xE4\xA0\x80");
}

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

TEST_F(MemoTest, PaintingShowsThePendingText) {
    ShowForm();
    memo->SetText("painted");
    editor()->viewport()->repaint();
    EXPECT_EQ(documentText(), QStringLiteral("painted"));
}

TEST_F(MemoTest, AlwaysHasAVerticalScrollBar) {
    ShowForm();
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
    EXPECT_EQ(block.text().at(first.textStart() + first.textLength() - 1), QLatin1Char(' '));
}

TEST_F(MemoTest, AWordLongerThanALineWrapsInsideIt) {
    ShowForm();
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
    EXPECT_EQ(memo->Text().size(), 17U + 100000U);
}

TEST_F(MemoTest, DestroyedWithAnAssignmentPendingIsQuiet) {
    memo->SetText("never shown");
    form.reset();
    // For the sanitizer build: a queued hand-over reaching the freed memo
    // shows there as a use after free.
    RunLoop();
}

} // namespace
