// A grid of text cells. Its first row is fixed: it is shown as the header
// above the columns, so it stays in view however far the other rows scroll,
// and screen readers take it as the column headers. Its first column is
// fixed too: drawn as headers, and the cursor keys pass over it; screen
// readers take its cells as the headers of their rows. The cells
// are a display: the user cannot edit them. With the focus on the grid the
// cursor keys move between cells and Tab leaves it. The grid keeps its texts
// itself and shows them in the table's items.
#pragma once

#include "vcl/TControl.h"

#include <string>
#include <vector>

class QTableWidget;
class QTableWidgetItem;

class TStringGrid : public TControl {
public:
    TStringGrid(TWinControl* parent, std::string name);

    int ColCount() const { return colCount_; }
    int RowCount() const { return rowCount_; }
    void SetColCount(int count);
    void SetRowCount(int count);
    void SetDefaultColWidth(int width);
    void SetDefaultRowHeight(int height);
    // One column's width, after the default has been set.
    int ColWidths(int col) const;
    void SetColWidths(int col, int width);
    int FixedCols() const { return fixedCols_; }
    int FixedRows() const { return fixedRows_; }
    void SetFixedCols(int count);
    void SetFixedRows(int count); // 0 or 1

    std::string Cells(int col, int row) const;
    void SetCells(int col, int row, const std::string& text,
                  vcl::source_location where = vcl::source_location::current());

    void SetProperty(std::string_view name, std::string_view value) override;

protected:
    void ApplyLook() override;

private:
    QTableWidget* table() const;
    void CheckCell(int col, int row) const;
    // The item that holds a cell: a header item for the fixed row.
    QTableWidgetItem* ItemFor(int col, int row) const;
    void Resize(int cols, int rows);
    // Gives every cell an item that the user can neither edit nor select,
    // showing the cell's text.
    void FillItems();
    void SyncRowHeader(int tableRow);
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    int colCount_ = 0;
    int rowCount_ = 0;
    std::vector<std::string> cells_; // row by row, the fixed row first
};
