// Long texts through the window: what the generated memos give when copied,
// letters written with combining marks, and texts too long to count.
#include "cp1252.h"
#include "quendrel_limits.h"
#include "vcl/memo/MemoEditor.h"
#include "window_fixture.h"

#include "common/same_text.h"
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>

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

std::string LongProse() {
    std::string text;
    while (text.size() < 60000) {
        text += "Der Ritter r\xFCstet sich f\xFCr das gro\xDF"
                "e Turnier, 3 Knappen helfen.\r\n";
    }
    return text;
}

TEST_F(WindowTest, CopyingTheGeneratedMemosGivesTheirTextsExactly) {
    PasteReplacingAll(Form1->Memo1, DecodeCp1252(LongProse()));
    Click(Form1->BitBtn3);
    Click(Form1->BitBtn2);
    Settle();
    ASSERT_GT(CleanText.size(), 40000U);
    const std::string clean = CleanText;
    const std::string output = OutputText;
    for (TMemo* memo : {Form1->Memo2, Form1->Memo3}) {
        auto* editor = dynamic_cast<vcl::MemoEditor*>(memo->Handle());
        ASSERT_TRUE(editor != nullptr && editor->HoldsLineBlocks()) << "shown as one paragraph";
    }
    EXPECT_TRUE(SameText(Copied(Form1->Memo2), clean));
    EXPECT_TRUE(SameText(Copied(Form1->Memo3), output));
    Click(Form1->BitBtn4);
    Click(Form1->BitBtn7);
    Settle();
    EXPECT_TRUE(SameText(Copied(Form1->Memo2), workbench::GroupInFives(clean)));
    EXPECT_TRUE(SameText(Copied(Form1->Memo3), workbench::GroupInFives(output)));
    EXPECT_TRUE(SameText(MemoShown(Form1->Memo3), workbench::GroupInFives(output)));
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
    EXPECT_TRUE(SameText(MemoShown(Form1->Memo2), "Hallo " + CleanText));
    Click(Form1->BitBtn4);
    Settle();
    EXPECT_TRUE(SameText(MemoShown(Form1->Memo2), workbench::GroupInFives(CleanText)));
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
