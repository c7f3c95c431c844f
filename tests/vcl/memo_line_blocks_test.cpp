// A long generated text in a fixed-pitch memo is shown in blocks of whole
// display lines until the user touches it. These tests compare what the memo
// shows with what one wrapped paragraph shows in a plain editor of the same
// size, check that reading leaves the blocks alone, and that the user's first
// touch finds the one paragraph, in place. The named faults at the end are
// those the blocks once let through.
#include "common/editor_probes.h"
#include "form_fixture.h"
#include "vcl/TMemo.h"
#include "vcl/memo/MemoEditor.h"

#include "common/same_text.h"
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <memory>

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

// Letters alone form one run longer than word wrap handles: a plain editor
// wraps them anywhere. Groups of five wrap at word boundaries.
QTextOption::WrapMode WrapFor(const std::string& text) {
    return text.find(' ') == std::string::npos ? QTextOption::WrapAnywhere
                                               : QTextOption::WrapAtWordBoundaryOrAnywhere;
}

bool SameLines(const std::vector<QString>& shown, const std::vector<QString>& expected) {
    return shown == expected;
}

class MemoLineBlocksTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        form->SetBounds(50, 50, 700, 300);
        memo = form->Create<TMemo>(form.get(), "Memo2");
        memo->SetBounds(8, 8, 217, 89); // the cleaned-text memo's size and font
        memo->SetFont(TFont{"Courier New", 13, true, false, clGreen});
        // The button the user clicked to get the text: the focus is there.
        button = new QPushButton(QStringLiteral("Bereinigen"), form->Handle());
        button->setGeometry(8, 200, 100, 30);
        ShowForm();
        button->setFocus();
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
        reference.setWordWrapMode(WrapFor(text));
        reference.show();
        reference.setPlainText(QString::fromLatin1(text.data(), qsizetype(text.size())));
        return DisplayLines(&reference);
    }
    // A plain editor made like the memo, shown beside it with the same text.
    std::unique_ptr<QPlainTextEdit> Plain(const std::string& text) {
        auto reference = std::make_unique<QPlainTextEdit>(form->Handle());
        reference->setGeometry(editor()->geometry().translated(300, 0));
        reference->setFont(editor()->font());
        reference->setFrameStyle(editor()->frameStyle());
        reference->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        reference->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        reference->setWordWrapMode(WrapFor(text));
        reference->show();
        reference->setPlainText(QString::fromLatin1(text.data(), qsizetype(text.size())));
        QCoreApplication::processEvents();
        return reference;
    }
    // Where the first block ends in the text: the place the blocks once showed.
    int FirstBlockEnd() const { return editor()->document()->firstBlock().length() - 1; }
    QString Copied() {
        editor()->setFocus();
        QTest::keyClick(editor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor(), Qt::Key_C, Qt::ControlModifier);
        return QApplication::clipboard()->text();
    }

    TMemo* memo = nullptr;
    QPushButton* button = nullptr;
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

TEST_P(EachShape, ReadingLeavesTheBlocksAlone) {
    const std::string& text = GetParam().text;
    Show(text);
    ASSERT_TRUE(editor()->HoldsLineBlocks());
    const int blocks = editor()->document()->blockCount();
    EXPECT_TRUE(SameText(memo->Text(), text));
    QAccessibleInterface* memoInterface = QAccessible::queryAccessibleInterface(editor());
    ASSERT_NE(memoInterface, nullptr);
    EXPECT_TRUE(SameText(memoInterface->text(QAccessible::Value).toStdString(), text));
    EXPECT_TRUE(editor()->HoldsLineBlocks());
    EXPECT_EQ(editor()->document()->blockCount(), blocks);
}

TEST_P(EachShape, CopyGivesTheTextWithoutBreaks) {
    const std::string& text = GetParam().text;
    Show(text);
    ASSERT_TRUE(editor()->HoldsLineBlocks());
    EXPECT_TRUE(SameText(Copied().toStdString(), text));
    EXPECT_FALSE(editor()->HoldsLineBlocks()) << "the user's text now";
    EXPECT_EQ(editor()->document()->blockCount(), 1);
    EXPECT_TRUE(SameText(memo->Text(), text));
}

TEST_P(EachShape, AScreenReaderReadsTheTextAndPutsTheCaretInIt) {
    const std::string& text = GetParam().text;
    Show(text);
    ASSERT_TRUE(editor()->HoldsLineBlocks());
    QAccessibleInterface* memoInterface = QAccessible::queryAccessibleInterface(editor());
    ASSERT_NE(memoInterface, nullptr);
    EXPECT_EQ(memoInterface->role(), QAccessible::EditableText);
    QAccessibleTextInterface* reader = memoInterface->textInterface();
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->characterCount(), static_cast<int>(text.size()));
    // A stretch across several block ends.
    EXPECT_EQ(reader->text(1000, 9000).toStdString(), text.substr(1000, 8000));
    EXPECT_EQ(reader->cursorPosition(), 0);
    EXPECT_TRUE(editor()->HoldsLineBlocks()) << "reading is no touch";

    reader->setCursorPosition(5000);
    EXPECT_EQ(editor()->textCursor().position(), 5000);
    EXPECT_EQ(reader->cursorPosition(), 5000);
    reader->setSelection(0, 10, 20000);
    int start = 0;
    int end = 0;
    reader->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(10, 20000));
    editor()->copy();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), text.substr(10, 19990));
}

TEST_P(EachShape, AScreenReaderReadsAPendingAssignment) {
    const std::string& text = GetParam().text;
    Show("old");
    memo->SetText(text);
    QAccessibleInterface* memoInterface = QAccessible::queryAccessibleInterface(editor());
    ASSERT_NE(memoInterface, nullptr);
    QAccessibleTextInterface* reader = memoInterface->textInterface();
    EXPECT_EQ(reader->characterCount(), static_cast<int>(text.size()));
    EXPECT_EQ(reader->text(0, 10).toStdString(), text.substr(0, 10));
    EXPECT_EQ(editor()->document()->toRawText(), QStringLiteral("old")) << "reading is no display";
}

TEST_P(EachShape, TheFirstTouchFindsTheOneParagraphInPlace) {
    const std::string& text = GetParam().text;
    Show(text);
    QScrollBar* bar = editor()->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    const int topLine = bar->value();
    const std::vector<QString> lines = DisplayLines(editor());
    QTest::mouseClick(editor()->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_FALSE(editor()->HoldsLineBlocks());
    EXPECT_EQ(editor()->document()->blockCount(), 1);
    EXPECT_EQ(bar->value(), topLine);
    EXPECT_TRUE(SameLines(DisplayLines(editor()), lines));
    // The click put the caret at the start of the top line, as in the plain editor.
    const std::unique_ptr<QPlainTextEdit> plain = Plain(text);
    plain->verticalScrollBar()->setValue(topLine);
    QTest::mouseClick(plain->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(editor()->textCursor().position(), plain->textCursor().position());

    // The next assignment shows blocks again, unless the focus is here.
    editor()->setFocus();
    Show(text);
    EXPECT_FALSE(editor()->HoldsLineBlocks()) << "the focus is here";
    button->setFocus();
    Show(text);
    EXPECT_TRUE(editor()->HoldsLineBlocks());
    EXPECT_TRUE(SameText(memo->Text(), text));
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

// Shift+Right twice from just before a block's last letter selects two
// letters, and Ctrl+C copies both.
TEST_P(EachShape, ShiftRightAcrossABlockEndSelectsTwoLetters) {
    const std::string& text = GetParam().text;
    Show(text);
    ASSERT_GT(editor()->document()->blockCount(), 1);
    const int blockEnd = FirstBlockEnd();
    QAccessibleTextInterface* reader =
        QAccessible::queryAccessibleInterface(editor())->textInterface();
    editor()->setFocus();
    reader->setCursorPosition(blockEnd - 1);
    QTest::keyClick(editor(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(editor(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(editor(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              text.substr(static_cast<std::size_t>(blockEnd - 1), 2));
}

// A paste from the context menu is one step of the undo history: Ctrl+Z
// takes it back, and the text is as before.
TEST_P(EachShape, UndoAfterAMenuPasteRestoresTheText) {
    const std::string& text = GetParam().text;
    Show(text);
    QApplication::clipboard()->setText(QStringLiteral("xyz"));
    QTest::mouseClick(editor()->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions()) {
            if (action->objectName() == QLatin1String("edit-paste")) {
                action->trigger();
            }
        }
        menu->close();
    });
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(2, 2),
                           editor()->viewport()->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(editor()->viewport(), &menu);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(SameText(memo->Text(), "xyz" + text));
    QTest::keyClick(editor(), Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(SameText(memo->Text(), text));
}

// The scroll bar's range is the plain editor's for the same text, before and
// after the memo is touched, whatever the last line holds (a short last
// group fits where a whole one would not).
TEST_P(EachShape, TheScrollRangeIsThePlainEditors) {
    for (const int width : {217, 229, 241, 253, 265}) {
        for (std::size_t cut = 0; cut < 6; ++cut) {
            const std::string text = GetParam().text.substr(0, GetParam().text.size() - cut);
            memo->SetBounds(8, 8, width, 89);
            Show(text);
            ASSERT_TRUE(editor()->HoldsLineBlocks());
            const std::unique_ptr<QPlainTextEdit> plain = Plain(text);
            EXPECT_EQ(editor()->verticalScrollBar()->maximum(),
                      plain->verticalScrollBar()->maximum())
                << cut << " characters fewer, " << width << " pixels wide";
            EXPECT_EQ(editor()->verticalScrollBar()->pageStep(),
                      plain->verticalScrollBar()->pageStep());
            editor()->setFocus();
            QTest::keyClick(editor(), Qt::Key_End, Qt::ControlModifier);
            plain->setFocus();
            QTest::keyClick(plain.get(), Qt::Key_End, Qt::ControlModifier);
            EXPECT_EQ(editor()->verticalScrollBar()->maximum(),
                      plain->verticalScrollBar()->maximum());
            EXPECT_EQ(editor()->verticalScrollBar()->value(), plain->verticalScrollBar()->value());
            EXPECT_EQ(editor()->textCursor().position(), static_cast<int>(text.size()));
            button->setFocus();
        }
    }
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
