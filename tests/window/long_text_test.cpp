// Long texts through the window: what the generated memos give when copied,
// letters written with combining marks, and texts too long to count.
#include "cp1252.h"
#include "quendrel_limits.h"
#include "vcl/memo/MemoEditor.h"
#include "window_fixture.h"

#include "common/editor_probes.h"
#include "common/same_text.h"
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <string>
#include <string_view>

namespace wintest {
namespace {

// What select-all and copy in a memo put on the clipboard, in the code page.
std::string Copied(TMemo* memo) {
    auto* editor = static_cast<QPlainTextEdit*>(memo->Handle());
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    return EncodeCp1252(QApplication::clipboard()->text());
}

constexpr std::string_view kProseLine = "Der Ritter r\xFCstet sich f\xFCr das gro\xDF"
                                        "e Turnier, 3 Knappen helfen.\r\n";
constexpr std::size_t kProseLines = 60000 / kProseLine.size() + 1;

std::string LongProse() {
    std::string text;
    for (std::size_t i = 0; i < kProseLines; ++i) {
        text += kProseLine;
    }
    return text;
}

// What the window must show for LongProse, worked out by hand rather than
// taken from the program: the line cleaned, and enciphered with the start
// key B.
std::string ProseCleaned() {
    std::string text;
    for (std::size_t i = 0; i < kProseLines; ++i) {
        text += "DERRITTERRUESTETSICHFUERDASGROSZETURNIERDREIKNAPPENHELFEN";
    }
    return text;
}

std::string ProseEnciphered() {
    std::string text = ProseCleaned();
    for (char& c : text) {
        c = c == 'Z' ? 'A' : static_cast<char>(c + 1);
    }
    return text;
}

std::string InFives(std::string_view text) {
    std::string grouped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && i % 5 == 0) {
            grouped += ' ';
        }
        grouped += text[i];
    }
    return grouped;
}

TEST_F(WindowTest, CopyingTheGeneratedMemosGivesTheirTextsExactly) {
    PasteReplacingAll(Form1->Memo1, DecodeCp1252(LongProse()));
    Click(Form1->BitBtn3);
    Click(Form1->BitBtn2);
    Settle();
    const std::string clean = ProseCleaned();
    const std::string output = ProseEnciphered();
    for (TMemo* memo : {Form1->Memo2, Form1->Memo3}) {
        auto* editor = dynamic_cast<vcl::MemoEditor*>(memo->Handle());
        ASSERT_TRUE(editor != nullptr && editor->HoldsLineBlocks()) << "shown as one paragraph";
    }
    EXPECT_TRUE(SameText(Copied(Form1->Memo2), clean));
    EXPECT_TRUE(SameText(Copied(Form1->Memo3), output));
    Click(Form1->BitBtn4);
    Click(Form1->BitBtn7);
    Settle();
    EXPECT_TRUE(SameText(Copied(Form1->Memo2), InFives(clean)));
    EXPECT_TRUE(SameText(Copied(Form1->Memo3), InFives(output)));
    EXPECT_TRUE(SameText(MemoShown(Form1->Memo3), InFives(output)));
    Click(Form1->BitBtn4);
    Settle();
    EXPECT_TRUE(SameText(Copied(Form1->Memo2), clean));
}

TEST_F(WindowTest, AnEditInAGeneratedMemoShowsAndTheNextClickReplacesIt) {
    PasteReplacingAll(Form1->Memo1, DecodeCp1252(LongProse()));
    Click(Form1->BitBtn3);
    Settle();
    auto* editor = static_cast<QPlainTextEdit*>(Form1->Memo2->Handle());
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::keyClick(editor, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(editor, "Hallo ");
    Settle();
    EXPECT_TRUE(SameText(MemoShown(Form1->Memo2), "Hallo " + ProseCleaned()));
    Click(Form1->BitBtn4);
    Settle();
    EXPECT_TRUE(SameText(MemoShown(Form1->Memo2), InFives(ProseCleaned())));
}

// Qt 6.4's own drop crashes when the text dropped runs past the old end of a
// short paragraph that the view shows only in part, at its bottom edge. Each
// memo takes such a drop and inserts the text where it fell.
TEST_F(WindowTest, ADropPastTheEndOfAShortParagraphGoesInIntoEachMemo) {
    const QString lines = QStringLiteral("eins\nzwei\ndrei\nvier\nfuenf\nsechs\nsieben\nacht\n"
                                         "neun\nzehn\nelf\nzwoelf");
    const QString dropped(60, QLatin1Char('x'));
    for (TMemo* memo : {Form1->Memo1, Form1->Memo2, Form1->Memo3}) {
        PasteReplacingAll(memo, lines);
        Settle();
        auto* editor = static_cast<QPlainTextEdit*>(memo->Handle());
        editor->verticalScrollBar()->setValue(0);
        Settle();
        // The first paragraph cut off by the bottom edge, and a place inside it.
        const int bottom = editor->viewport()->height();
        QTextCursor inside(editor->document());
        for (QTextBlock block = editor->document()->begin(); block.isValid();
             block = block.next()) {
            inside.setPosition(block.position() + 1);
            const QRect caret = editor->cursorRect(inside);
            if (caret.bottom() >= bottom) {
                break;
            }
        }
        const QRect caret = editor->cursorRect(inside);
        ASSERT_LT(caret.top(), bottom) << memo->Name() << ": no paragraph at the bottom edge";
        const QPoint at = caret.center();
        const int position = editor->cursorForPosition(at).position();
        QString expected = lines;
        expected.insert(position, dropped);

        const bool accepted = DropText(editor, dropped, at);
        Settle();
        EXPECT_TRUE(accepted) << memo->Name();
        expected.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        EXPECT_TRUE(SameText(memo->Text(), expected.toStdString())) << memo->Name();
        EXPECT_EQ(editor->textCursor().position(), position + dropped.size()) << memo->Name();
        // One step of the undo history, as every drop.
        editor->undo();
        EXPECT_EQ(editor->toPlainText(), lines) << memo->Name();
    }
}

TEST_F(WindowTest, DecomposedLettersCleanAsTheirComposedForms) {
    const struct {
        const char* name;
        QString pasted;
    } forms[] = {
        {"composed", QString::fromUtf16(u"\u00C4pfel")},
        {"decomposed", QString::fromUtf16(u"A\u0308pfel")},
    };
    for (const auto& form : forms) {
        PasteReplacingAll(Form1->Memo1, form.pasted);
        Settle();
        Click(Form1->BitBtn3);
        Settle();
        EXPECT_EQ(CleanText, "AEPFEL") << form.name;
        EXPECT_EQ(InputLength, 5) << form.name;
        EXPECT_EQ(EditShown(Form1->Edit3), "5") << form.name;
        Click(Form1->BitBtn6);
    }
}

class TooLongText : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        LongestWorkingText = 20;
    }
    void TearDown() override {
        LongestWorkingText = std::numeric_limits<std::int32_t>::max();
        WindowTest::TearDown();
    }
};

TEST_F(TooLongText, IsRefusedWithNothingChanged) {
    // One run within the limit first, so that there is something to lose.
    PasteReplacingAll(Form1->Memo1, "Hallo Welt");
    Click(Form1->BitBtn3);
    Click(Form1->BitBtn2);
    Settle();
    ASSERT_EQ(CleanText, "HALLOWELT");
    Click(Form1->BitBtn6);
    Settle();

    const struct {
        const char* name;
        const char* input;
    } cases[] = {
        {"input too long", "abcdefghij klmnopqrstu"}, // 22 characters
        {"cleaned text too long", "Zahlen 1234567"},  // 14, cleaned 38
    };
    for (const auto& c : cases) {
        PasteReplacingAll(Form1->Memo1, c.input);
        Settle();
        const Observation before = Observe();
        const std::vector<SeenBox> boxes = RunClosingBoxes([] { Click(Form1->BitBtn3); });
        Settle();
        ASSERT_EQ(boxes.size(), 1U) << c.name;
        EXPECT_EQ(boxes[0].title, "Achtung") << c.name;
        EXPECT_NE(boxes[0].text.find("20"), std::string::npos) << boxes[0].Describe();
        EXPECT_EQ(Observe(), before) << c.name;
        EXPECT_EQ(CleanText, "HALLOWELT") << c.name;
        EXPECT_EQ(CleanLength, 9) << c.name;
        EXPECT_EQ(InputText, "Hallo Welt") << c.name;
    }

    // At the limit the text goes through.
    PasteReplacingAll(Form1->Memo1, "abcdefghij klmnopqrs"); // 20 characters
    Settle();
    EXPECT_TRUE(RunClosingBoxes([] { Click(Form1->BitBtn3); }).empty());
    EXPECT_EQ(CleanText, "ABCDEFGHIJKLMNOPQRS");
}

} // namespace
} // namespace wintest
