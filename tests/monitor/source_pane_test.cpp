// The source pane shows the unit the program was built from, finds each
// handler's definition in it, and marks lines by an arrow and a highlight.
#include "monitor/EmbeddedSources.h"
#include "monitor/SourcePane.h"

#include <QFile>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(EmbeddedSources, AreTheVeryFilesTheProgramIsBuiltFrom) {
    ASSERT_TRUE(monitor::EmbeddedUnits().contains(QStringLiteral("quendrel.cpp")));
    QFile file(QStringLiteral(QUENDREL_SOURCE_DIR "/quendrel.cpp"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(monitor::UnitSource("/somewhere/else/src/quendrel.cpp"),
              QString::fromUtf8(file.readAll()));
}

TEST(EmbeddedSources, AnUnknownOrStrangePathFindsNothing) {
    for (const char* path :
         {"", "/", "quendrel.h", "..\\quendrel.cpp\\", "\xFF\xFE", "src/../../etc/passwd"}) {
        EXPECT_TRUE(monitor::UnitSource(path).isEmpty()) << path;
    }
    EXPECT_EQ(monitor::UnitName("C:\\build\\src\\quendrel.cpp"), QStringLiteral("quendrel.cpp"));
}

TEST(SourcePane, FindsEachHandlerAndMarksTheChangeAndItsCaller) {
    monitor::SourcePane pane;
    pane.resize(600, 300);
    ASSERT_TRUE(pane.ShowUnit(QStringLiteral("quendrel.cpp")));
    for (const char* handler : {"FormCreate", "UpDown1Click", "RadioGroup1Click", "BitBtn3Click",
                                "BitBtn2Click", "BitBtn4Click", "BitBtn7Click", "BitBtn6Click"}) {
        const int line = pane.HandlerLine(QString::fromLatin1(handler));
        ASSERT_GT(line, 0) << handler;
        EXPECT_TRUE(pane.LineText(line).startsWith(QStringLiteral("void TForm1::") +
                                                   QString::fromLatin1(handler) + QLatin1Char('(')))
            << pane.LineText(line).toStdString();
    }
    EXPECT_EQ(pane.HandlerLine(QStringLiteral("NoSuchHandler")), 0);

    const int helper = pane.HandlerLine(QStringLiteral("ClearWork"));
    const int caller = pane.HandlerLine(QStringLiteral("BitBtn6Click")) + 3;
    pane.Mark(helper + 1, caller);
    EXPECT_EQ(pane.MarkedLine(), helper + 1);
    EXPECT_EQ(pane.CallerLine(), caller);
    // The highlight carries a bold face too, so it does not rest on colour.
    const QList<QTextEdit::ExtraSelection> marks = pane.extraSelections();
    ASSERT_EQ(marks.size(), 2);
    EXPECT_EQ(marks.back().cursor.blockNumber() + 1, helper + 1);
    EXPECT_EQ(marks.back().format.fontWeight(), QFont::Bold);
    EXPECT_TRUE(pane.accessibleDescription().contains(pane.LineText(helper + 1).trimmed()));

    // Lines outside the unit mark nothing.
    pane.Mark(1000000, 5);
    EXPECT_EQ(pane.MarkedLine(), 0);
    EXPECT_EQ(pane.CallerLine(), 0);
    EXPECT_TRUE(pane.extraSelections().isEmpty());
}

TEST(SourcePane, SaysSoWhenAUnitIsNotEmbedded) {
    monitor::SourcePane pane;
    EXPECT_FALSE(pane.ShowUnit(QStringLiteral("elsewhere.cpp")));
    EXPECT_TRUE(pane.toPlainText().contains(QStringLiteral("nicht eingebettet")));
    pane.Mark(1);
    EXPECT_EQ(pane.MarkedLine(), 0);
}

// The margin is the pane's one plain widget beside its viewport and the
// scroll bars' holders.
QWidget* MarginOf(monitor::SourcePane& pane) {
    for (QWidget* child : pane.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child != pane.viewport() && child->metaObject() == &QWidget::staticMetaObject &&
            child->findChild<QScrollBar*>() == nullptr) {
            return child;
        }
    }
    return nullptr;
}

// The line numbers stand in a margin beside the text: it must cover the
// pane's whole height whatever size the user gives the pane.
TEST(SourcePane, TheMarginRunsDownTheLeftEdgeAtEverySize) {
    monitor::SourcePane pane;
    pane.resize(600, 300);
    ASSERT_TRUE(pane.ShowUnit(QStringLiteral("quendrel.cpp")));
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    QWidget* margin = MarginOf(pane);
    ASSERT_NE(margin, nullptr);
    for (const QSize size : {QSize(600, 300), QSize(400, 700), QSize(900, 120)}) {
        pane.resize(size);
        const QRect inside = pane.contentsRect();
        EXPECT_EQ(margin->geometry().topLeft(), inside.topLeft()) << size.height();
        EXPECT_EQ(margin->height(), inside.height()) << size.height();
        EXPECT_GT(margin->width(), 0);
    }
}

// A unit shown once the pane is on the screen has more lines than the note
// before it: the margin widens with the text, or the numbers are cut to
// their last digits.
TEST(SourcePane, TheMarginIsAsWideAsTheRoomLeftOfTheText) {
    monitor::SourcePane pane;
    pane.resize(600, 300);
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    QWidget* margin = MarginOf(pane);
    ASSERT_NE(margin, nullptr);
    for (const char* unit : {"elsewhere.cpp", "quendrel.cpp", "elsewhere.cpp"}) {
        pane.ShowUnit(QString::fromLatin1(unit));
        EXPECT_EQ(margin->width(), pane.viewport()->x() - pane.contentsRect().left()) << unit;
    }
}

} // namespace
