// A grid of text cells whose first row and first column are fixed and drawn
// as headers. The cells are a display: the user cannot edit them.
#pragma once

#include "vcl/TControl.h"

class QTableWidget;

class TStringGrid : public TControl {
public:
    TStringGrid(TWinControl* parent, std::string name);

    int ColCount() const;
    int RowCount() const;
    void SetColCount(int count);
    void SetRowCount(int count);
    void SetDefaultColWidth(int width);
    void SetDefaultRowHeight(int height);

    std::string Cells(int col, int row) const;
    void SetCells(int col, int row, const std::string& text);

    void SetProperty(std::string_view name, std::string_view value) override;

private:
    QTableWidget* table() const;
    void CheckCell(int col, int row) const;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
};
