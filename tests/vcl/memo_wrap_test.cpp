// A memo wraps anywhere while it holds a run too long for word wrap, however
// the run was built, and goes back to word wrap once no such run is left.
#include "form_fixture.h"
#include "vcl/TMemo.h"

#include <QClipboard>
#include <QPlainTextEdit>
#include <QTimer>
#include <algorithm>

namespace {

class MemoWrapTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        memo = form->Create<TMemo>(form.get(), "Memo1");
        memo->SetBounds(8, 8, 220, 89);
        ShowForm();
        editor()->setFocus();
    }
    QPlainTextEdit* editor() const { return static_cast<QPlainTextEdit*>(memo->Handle()); }
    void Paste(const QString& text) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(editor(), Qt::Key_V, Qt::ControlModifier);
    }
    // The mode once edits have paused long enough for the memo to look again:
    // the edit has set the memo's look-again timer, and it has run.
    QTextOption::WrapMode ModeAfterPause() {
        const auto timers = editor()->findChildren<QTimer*>(Qt::FindDirectChildrenOnly);
        const auto pending = [&] {
            return std::any_of(timers.begin(), timers.end(),
                               [](const QTimer* timer) { return timer->isActive(); });
        };
        EXPECT_TRUE(pending()) << "the edit set no look-again timer";
        EXPECT_TRUE(QTest::qWaitFor([&] { return !pending(); }, 5000));
        return editor()->wordWrapMode();
    }

    TMemo* memo = nullptr;
};

constexpr auto kWordWrap = QTextOption::WrapAtWordBoundaryOrAnywhere;
constexpr auto kAnywhere = QTextOption::WrapAnywhere;

TEST_F(MemoWrapTest, ARunBuiltFromSmallPastesWrapsAnywhere) {
    Paste("some words ");
    for (int i = 0; i < 5; ++i) {
        Paste(QString(500, QLatin1Char('A')));
        EXPECT_EQ(editor()->wordWrapMode(), i < 4 ? kWordWrap : kAnywhere) << "paste " << i;
    }
    EXPECT_EQ(memo->Text(), "some words " + std::string(2500, 'A'));
}

TEST_F(MemoWrapTest, ARunTypedByHandWrapsAnywhere) {
    QTest::keyClicks(editor(), QString(2000, QLatin1Char('b')));
    EXPECT_EQ(editor()->wordWrapMode(), kWordWrap);
    QTest::keyClick(editor(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(editor(), "c");
    EXPECT_EQ(editor()->wordWrapMode(), kAnywhere) << "the run grew at its other end";
}

TEST_F(MemoWrapTest, GoesBackToWordWrapWhenNoLongRunIsLeft) {
    Paste(QString(3000, QLatin1Char('A')) + " tail " + QString(2500, QLatin1Char('B')));
    ASSERT_EQ(editor()->wordWrapMode(), kAnywhere);

    // Breaking one run leaves the other.
    QTextCursor cursor = editor()->textCursor();
    cursor.setPosition(1500);
    editor()->setTextCursor(cursor);
    QTest::keyClick(editor(), Qt::Key_Space);
    EXPECT_EQ(ModeAfterPause(), kAnywhere);

    // Deleting the other leaves none.
    cursor.setPosition(3008);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    editor()->setTextCursor(cursor);
    QTest::keyClick(editor(), Qt::Key_Delete);
    EXPECT_EQ(ModeAfterPause(), kWordWrap);
    EXPECT_EQ(memo->Text().size(), 3002U + 6U);
}

} // namespace
