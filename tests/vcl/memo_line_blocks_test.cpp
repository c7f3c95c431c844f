// A long generated text in a fixed-pitch memo is held in blocks of whole
// display lines. These tests compare what the memo shows with what one
// wrapped paragraph shows in an editor of the same size, and check that
// copying, editing, scrolling and resizing behave as for that paragraph.
#include "form_fixture.h"
#include "vcl/memo/MemoEditor.h"
#include "vcl/TMemo.h"

#include "common/same_text.h"
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QClipboard>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

namespace {

std::string Letters(std::size_t count) {
    std::string text(count, 'A');
    for (std::size_t i = 0; i < count; ++i) {
        text[i] = static_cast<char>('A' + (i * 7) % 26);
    }
    return text;
}

std::string GroupsOfFive(const std::string& letters) {
    std::string text;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (i > 0 && i % 5 == 0) {
            text += ' ';
        }
        text += letters[i];
    }
    return text;
}

bool SameLines(const std::vector<QString>& shown, const std::vector<QString>& expected) {
    return shown == expected;
}

// Every display line of the document, in order, laying out every block.
std::vector<QString> DisplayLines(QPlainTextEdit* editor) {
    std::vector<QString> lines;
    QTextDocument* document = editor->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        document->documentLayout()->blockBoundingRect(block);
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            lines.push_back(block.text().mid(line.textStart(), line.textLength()));
        }
    }
    return lines;
}

class MemoLineBlocksTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        form->SetBounds(50, 50, 700, 300);
        memo = form->Create<TMemo>(form.get(), "Memo2");
        memo->SetBounds(8, 8, 217, 89); // the cleaned-text memo's size and font
        memo->SetFont(TFont{"Courier New", 13, true, false, clGreen});
        ShowForm();
    }
    vcl::MemoEditor* editor() const { return static_cast<vcl::MemoEditor*>(memo->Handle()); }
    void Show(const std::string& text) {
        memo->SetText(text);
        QCoreApplication::processEvents();
        editor()->viewport()->repaint();
    }
    // The same text as one paragraph in a plain editor made like the memo.
    std::vector<QString> ParagraphLines(const std::string& text) {
        QPlainTextEdit reference(form->Handle());
        reference.setGeometry(editor()->geometry());
        reference.setFont(editor()->font());
        reference.setFrameStyle(editor()->frameStyle());
        reference.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        reference.setWordWrapMode(editor()->wordWrapMode());
        reference.show();
        reference.setPlainText(QString::fromLatin1(text.data(), qsizetype(text.size())));
        return DisplayLines(&reference);
    }
    QString Copied() {
        editor()->setFocus();
        QTest::keyClick(editor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor(), Qt::Key_C, Qt::ControlModifier);
        return QApplication::clipboard()->text();
    }

    TMemo* memo = nullptr;
};

struct Shape {
    const char* name;
    std::string text;
};

class EachShape : public MemoLineBlocksTest, public ::testing::WithParamInterface<Shape> {};

TEST_P(EachShape, ShowsTheLinesOfOneWrappedParagraph) {
    const std::string& text = GetParam().text;
    Show(text);
    ASSERT_TRUE(editor()->HoldsLineBlocks());
    EXPECT_GT(editor()->document()->blockCount(), 10);
    EXPECT_TRUE(SameLines(DisplayLines(editor()), ParagraphLines(text)));
}

TEST_P(EachShape, CopyAndReadBackGiveTheTextWithoutBreaks) {
    const std::string& text = GetParam().text;
    Show(text);
    ASSERT_TRUE(editor()->HoldsLineBlocks());
    EXPECT_TRUE(SameText(memo->Text(), text));
    EXPECT_TRUE(SameText(Copied().toStdString(), text));
    EXPECT_TRUE(editor()->HoldsLineBlocks()) << "copying is no edit";
}

TEST_P(EachShape, AScreenReaderReadsTheTextWithoutBreaks) {
    const std::string& text = GetParam().text;
    Show(text);
    ASSERT_TRUE(editor()->HoldsLineBlocks());
    QAccessibleInterface* memoInterface = QAccessible::queryAccessibleInterface(editor());
    ASSERT_NE(memoInterface, nullptr);
    EXPECT_EQ(memoInterface->role(), QAccessible::EditableText);
    EXPECT_TRUE(SameText(memoInterface->text(QAccessible::Value).toStdString(), text));
    QAccessibleTextInterface* reader = memoInterface->textInterface();
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->characterCount(), static_cast<int>(text.size()));
    // A stretch across several hidden breaks, and the cursor behind them.
    EXPECT_EQ(reader->text(1000, 9000).toStdString(), text.substr(1000, 8000));
    QTextCursor cursor = editor()->textCursor();
    cursor.setPosition(editor()->document()->findBlockByNumber(3).position() + 2);
    editor()->setTextCursor(cursor);
    const int offset = reader->cursorPosition();
    EXPECT_EQ(offset, cursor.position() - 3);
    reader->setCursorPosition(offset + 1);
    EXPECT_EQ(editor()->textCursor().position(), cursor.position() + 1);
    reader->setSelection(0, 10, 20000);
    int start = 0;
    int end = 0;
    reader->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(10, 20000));
    editor()->copy();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), text.substr(10, 19990));
}

TEST_P(EachShape, TheBarAndTheKeysReachTheLastLine) {
    const std::string& text = GetParam().text;
    Show(text);
    QScrollBar* bar = editor()->verticalScrollBar();
    const int lines = static_cast<int>(ParagraphLines(text).size());
    // The range is right before the blocks out of view are laid out.
    const int visible = bar->pageStep();
    EXPECT_GE(bar->maximum() + visible, lines);
    bar->setValue(bar->maximum());
    editor()->viewport()->repaint();
    const QTextCursor bottom =
        editor()->cursorForPosition(QPoint(2, editor()->viewport()->height() - 4));
    EXPECT_EQ(bottom.block(), editor()->document()->lastBlock());

    bar->setValue(0);
    editor()->setFocus();
    QTest::keyClick(editor(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(editor()->textCursor().position(), editor()->document()->characterCount() - 1);
    EXPECT_TRUE(editor()->viewport()->rect().contains(editor()->cursorRect().center()));
}

TEST_P(EachShape, AnEditMakesOneParagraphAndTheNextAssignmentCutsAgain) {
    const std::string& text = GetParam().text;
    Show(text);
    editor()->setFocus();
    QTest::keyClick(editor(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(editor(), "xy");
    QTest::keyClick(editor(), Qt::Key_Backspace);
    EXPECT_FALSE(editor()->HoldsLineBlocks());
    EXPECT_EQ(editor()->document()->blockCount(), 1);
    EXPECT_TRUE(SameText(memo->Text(), text + "x"));
    EXPECT_TRUE(SameLines(DisplayLines(editor()), ParagraphLines(text + "x")));

    // An edit in the middle lands where the cursor stood.
    Show(text);
    QTextCursor cursor = editor()->textCursor();
    cursor.setPosition(editor()->document()->findBlockByNumber(3).position());
    editor()->setTextCursor(cursor);
    const int before = cursor.position() - 3; // the hidden breaks before it
    QTest::keyClicks(editor(), "Z");
    std::string edited = text;
    edited.insert(static_cast<std::size_t>(before), 1, 'Z');
    EXPECT_TRUE(SameText(memo->Text(), edited));
    EXPECT_EQ(editor()->textCursor().position(), before + 1);

    Show(text);
    EXPECT_TRUE(editor()->HoldsLineBlocks());
    EXPECT_TRUE(SameText(memo->Text(), text));
}

TEST_P(EachShape, APasteFromTheMenuKeepsItsOwnBreaks) {
    const std::string& text = GetParam().text;
    Show(text);
    QApplication::clipboard()->setText(QStringLiteral("one\ntwo"));
    QTextCursor cursor = editor()->textCursor();
    cursor.movePosition(QTextCursor::End);
    editor()->setTextCursor(cursor);
    editor()->paste(); // as the context menu does: no key passes the memo
    EXPECT_TRUE(SameText(memo->Text(), text + "one\r\ntwo"));
    EXPECT_FALSE(editor()->HoldsLineBlocks());
}

TEST_P(EachShape, AResizeCutsTheLinesAgain) {
    const std::string& text = GetParam().text;
    Show(text);
    memo->SetBounds(8, 8, 361, 89);
    QCoreApplication::processEvents();
    ASSERT_TRUE(editor()->HoldsLineBlocks());
    EXPECT_TRUE(SameLines(DisplayLines(editor()), ParagraphLines(text)));
    EXPECT_TRUE(SameText(memo->Text(), text));
}

INSTANTIATE_TEST_SUITE_P(Generated, EachShape,
                         ::testing::Values(Shape{"Letters", Letters(30000)},
                                           Shape{"GroupsOfFive", GroupsOfFive(Letters(30000))}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MemoLineBlocksTest, OtherTextsStayOneParagraph) {
    const std::string letters = Letters(30000);
    const struct {
        const char* name;
        std::string text;
    } others[] = {
        {"short", Letters(500)},
        {"a line break", letters.substr(0, 15000) + "\r\n" + letters.substr(15000)},
        {"a comma", letters.substr(0, 15000) + "," + letters.substr(15000)},
        {"uneven groups", "AB CDE " + GroupsOfFive(letters)},
        {"an umlaut", letters + "\xC4"},
    };
    for (const auto& other : others) {
        Show(other.text);
        EXPECT_FALSE(editor()->HoldsLineBlocks()) << other.name;
        EXPECT_TRUE(SameText(memo->Text(), other.text)) << other.name;
    }
}

} // namespace
