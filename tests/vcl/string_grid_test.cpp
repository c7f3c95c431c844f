#include "form_fixture.h"
#include "vcl/TStringGrid.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>

namespace {

class StringGridTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        grid = form->Create<TStringGrid>(form.get(), "StringGrid1");
        grid->SetBounds(8, 8, 105, 233);
        for (auto [name, value] : {std::pair{"ColCount", "2"},
                                   {"RowCount", "27"},
                                   {"FixedCols", "1"},
                                   {"FixedRows", "1"},
                                   {"ScrollBars", "ssVertical"}}) {
            grid->SetProperty(name, value);
        }
        ShowForm();
    }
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
    EXPECT_EQ(table()->item(0, 1)->text(), QStringLiteral("Cipher")) << "(column, row)";
}

TEST_F(StringGridTest, ACellOutsideTheGridIsAnError) {
    for (auto [col, row] : {std::pair{2, 0}, {0, 27}, {-1, 0}, {0, -1}}) {
        EXPECT_THROW(grid->SetCells(col, row, "x"), std::out_of_range) << col << "," << row;
        EXPECT_THROW((void)grid->Cells(col, row), std::out_of_range) << col << "," << row;
    }
}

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
    EXPECT_EQ(table()->columnWidth(0), 40);
    EXPECT_EQ(table()->columnWidth(1), 40);
    EXPECT_EQ(table()->rowHeight(26), 15);
    EXPECT_FALSE(table()->horizontalHeader()->isVisible());
    EXPECT_FALSE(table()->verticalHeader()->isVisible());
    EXPECT_EQ(table()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(StringGridTest, FixedCellsAreDrawnAsHeaders) {
    const QImage picture = table()->viewport()->grab().toImage();
    const QColor base = table()->palette().color(QPalette::Base);
    auto pixelIn = [&](int row, int col) {
        const QRect cell = table()->visualRect(table()->model()->index(row, col));
        return picture.pixelColor(cell.right() - 4, cell.center().y());
    };
    EXPECT_NE(pixelIn(5, 0), base) << "fixed column";
    EXPECT_NE(pixelIn(0, 1), base) << "fixed row";
    EXPECT_EQ(pixelIn(5, 1), base) << "ordinary cell";
}

} // namespace
