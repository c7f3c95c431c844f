/*
 * Checks a string grid shown as a QTableWidget with two columns and 27 rows, of which row 0 and
 * column 0 are fixed. The fixed row is the table's horizontal header, so grid row r is table row r
 * − 1 while that row exists. The tests cover cell texts and their bounds, switching the fixed row
 * off and on, read-only cells, sizes, drawing, scrolling and keyboard movement. Cells(col, row)
 * takes the column first, while the Qt calls take the row first.
 */
#include "form_fixture.h"
#include "vcl/TStringGrid.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>

namespace {

class StringGridTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        grid = form->Create<TStringGrid>(form.get(), "StringGrid1");
        grid->SetBounds(8, 8, 105, 233);
        // Properties are set by name, as a stored layout would set them, and they are applied in
        // this order before the form is shown.
        for (auto [name, value] : {std::pair{"ColCount", "2"},
                                   {"RowCount", "27"},
                                   {"FixedCols", "1"},
                                   {"FixedRows", "1"},
                                   {"ScrollBars", "ssVertical"}}) {
            grid->SetProperty(name, value);
        }
        ShowForm();
    }
    // Relies on the grid's handle being a QTableWidget. The header, scroll-bar and view calls
    // below all go through this pointer.
    QTableWidget* table() const { return static_cast<QTableWidget*>(grid->Handle()); }

    TStringGrid* grid = nullptr;
};

TEST_F(StringGridTest, CellsHoldTheirTexts) {
    EXPECT_EQ(grid->Cells(1, 5), "");
    grid->SetCells(0, 0, "Plain");
    grid->SetCells(1, 0, "Cipher");
    grid->SetCells(1, 26, "\xC4\xDF");
    EXPECT_EQ(grid->Cells(0, 0), "Plain");
    EXPECT_EQ(grid->Cells(1, 0), "Cipher");
    EXPECT_EQ(grid->Cells(1, 26), "\xC4\xDF");
    // Grid cell (1, 0) lies in the fixed row, so its text is the header text of column 1.
    EXPECT_EQ(table()->horizontalHeaderItem(1)->text(), QStringLiteral("Cipher"))
        << "(column, row); the fixed row is the header";
    // Grid row 26 becomes table row 25, because row 0 lives in the header.
    EXPECT_EQ(table()->item(25, 1)->text(), QStringLiteral("\u00C4\u00DF"));
}

// Without a fixed row the first row is an ordinary one; the texts move along
// when the fixed row comes and goes.
TEST_F(StringGridTest, TheFixedRowCanBeSwitchedOffAndOnKeepingTheTexts) {
    grid->SetCells(0, 0, "Plain");
    grid->SetCells(1, 1, "B");
    // With no fixed row, the header is hidden and row 0 moves into the table as an ordinary row.
    // RowCount stays 27 both ways.
    grid->SetFixedRows(0);
    EXPECT_FALSE(table()->horizontalHeader()->isVisibleTo(table()));
    EXPECT_EQ(grid->RowCount(), 27);
    EXPECT_EQ(table()->item(0, 0)->text(), QStringLiteral("Plain"));
    grid->SetFixedRows(1);
    EXPECT_TRUE(table()->horizontalHeader()->isVisibleTo(table()));
    EXPECT_EQ(grid->RowCount(), 27);
    EXPECT_EQ(grid->Cells(0, 0), "Plain");
    EXPECT_EQ(grid->Cells(1, 1), "B");
    // Only 0 or 1 fixed rows are accepted.
    EXPECT_THROW(grid->SetProperty("FixedRows", "2"), std::invalid_argument);
}

TEST_F(StringGridTest, ACellOutsideTheGridIsAnError) {
    // Columns 0–1 and rows 0–26 exist. Each pair lies just outside one edge, and both the setter
    // and the getter must throw.
    for (auto [col, row] : {std::pair{2, 0}, {0, 27}, {-1, 0}, {0, -1}}) {
        EXPECT_THROW(grid->SetCells(col, row, "x"), std::out_of_range) << col << "," << row;
        EXPECT_THROW((void)grid->Cells(col, row), std::out_of_range) << col << "," << row;
    }
}

// A double-click, typing, F2 and Return are each tried on a cell. The text must stay "C", and no
// line-edit editor may appear in the viewport.
TEST_F(StringGridTest, TheUserCannotEditACell) {
    grid->SetCells(1, 3, "C");
    const QRect cell = table()->visualRect(table()->model()->index(3, 1));
    QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::keyClicks(table(), "Z");
    QTest::keyClick(table(), Qt::Key_F2);
    QTest::keyClicks(table(), "Y");
    QTest::keyClick(table(), Qt::Key_Return);
    EXPECT_EQ(grid->Cells(1, 3), "C");
    EXPECT_TRUE(table()->viewport()->findChildren<QLineEdit*>().isEmpty()) << "no editor opened";
}

TEST_F(StringGridTest, SizesAndScrollBarAreThoseOfTheLayout) {
    EXPECT_EQ(grid->ColCount(), 2);
    EXPECT_EQ(grid->RowCount(), 27);
    // 40-pixel columns and 15-pixel rows, with the fixed row as a header of the same height.
    EXPECT_EQ(table()->columnWidth(0), 40);
    EXPECT_EQ(table()->columnWidth(1), 40);
    EXPECT_EQ(table()->rowHeight(25), 15);
    EXPECT_EQ(table()->horizontalHeader()->height(), 15) << "the fixed row";
    EXPECT_TRUE(table()->horizontalHeader()->isVisible());
    // The fixed column is not drawn as a vertical header, which stays hidden.
    EXPECT_FALSE(table()->verticalHeader()->isVisible());
    // ssVertical maps to a vertical scroll bar that is always on.
    EXPECT_EQ(table()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(StringGridTest, FixedCellsAreDrawnAsHeaders) {
    const QImage picture = table()->grab().toImage();
    const QColor base = table()->palette().color(QPalette::Base);
    const QPoint viewport = table()->viewport()->pos();
    auto pixelIn = [&](int row, int col) {
        const QRect cell = table()->visualRect(table()->model()->index(row, col));
        // grab() covers the whole table, so a cell's viewport coordinates are shifted by the
        // viewport's position before the pixel is read.
        return picture.pixelColor(viewport + QPoint(cell.right() - 4, cell.center().y()));
    };
    QHeaderView* header = table()->horizontalHeader();
    const QPoint inHeader =
        header->pos() + QPoint(header->sectionViewportPosition(1) + 20, header->height() / 2);
    EXPECT_NE(pixelIn(5, 0), base) << "fixed column";
    EXPECT_NE(picture.pixelColor(inHeader), base) << "fixed row";
    EXPECT_EQ(pixelIn(5, 1), base) << "ordinary cell";
    // The header's top sits right below the table frame, so nothing is drawn above the fixed row.
    EXPECT_EQ(header->mapTo(table(), QPoint(0, 0)).y(), table()->frameWidth())
        << "the fixed row on top";
}

// However far the rows scroll, the fixed row stays on top with its texts and
// the last row comes fully into view below it.
TEST_F(StringGridTest, TheFixedRowStaysInViewWhenScrolledToTheLastRow) {
    grid->SetCells(0, 0, "Plain");
    grid->SetCells(1, 0, "Cipher");
    grid->SetCells(1, 26, "A");
    QTest::keyClick(table(), Qt::Key_End, Qt::ControlModifier);
    // Ctrl+End alone may not reach the bottom, so the scroll bar is set to its maximum as well.
    table()->verticalScrollBar()->setValue(table()->verticalScrollBar()->maximum());
    QApplication::processEvents();
    ASSERT_GT(table()->verticalScrollBar()->value(), 0) << "the grid scrolls at all";
    QHeaderView* header = table()->horizontalHeader();
    EXPECT_TRUE(header->isVisible());
    EXPECT_EQ(header->mapTo(table(), QPoint(0, 0)).y(), table()->frameWidth());
    EXPECT_EQ(header->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Cipher"));
    // Table row 25 is grid row 26, the last one.
    const QRect last = table()->visualRect(table()->model()->index(25, 1));
    EXPECT_TRUE(table()->viewport()->rect().contains(last)) << "the last row in view";
    EXPECT_GE(table()->viewport()->mapTo(table(), last.topLeft()).y(),
              header->mapTo(table(), QPoint(0, header->height())).y())
        << "below the fixed row, not under it";
}

// The cursor keys move between the ordinary cells and pass over the fixed
// column; Tab is not the grid's to take.
TEST_F(StringGridTest, CursorKeysMoveBetweenOrdinaryCellsAndTabLeaves) {
    table()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(table()->hasFocus());
    const QModelIndex start = table()->currentIndex();
    // Tab focus lands on column 1, because column 0 is fixed.
    EXPECT_EQ(start.column(), 1) << "never on the fixed column";
    QTest::keyClick(table(), Qt::Key_Down);
    EXPECT_EQ(table()->currentIndex().row(), start.row() + 1);
    // Left from column 1 would reach the fixed column, so the current cell stays in column 1. Home
    // does the same.
    QTest::keyClick(table(), Qt::Key_Left);
    EXPECT_EQ(table()->currentIndex().column(), 1);
    QTest::keyClick(table(), Qt::Key_Home);
    EXPECT_EQ(table()->currentIndex().column(), 1);
    const QRect fixedCell = table()->visualRect(table()->model()->index(6, 0));
    // A click on a fixed cell selects that row and keeps the current column at 1.
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, fixedCell.center());
    EXPECT_EQ(table()->currentIndex().row(), 6);
    EXPECT_EQ(table()->currentIndex().column(), 1) << "a click on the fixed column";
    // Tab navigation inside the table is off, so Tab moves focus to the next control.
    EXPECT_FALSE(table()->tabKeyNavigation());
}

} // namespace
