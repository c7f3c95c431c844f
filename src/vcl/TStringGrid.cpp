/*
 * Shows a grid of text cells in a table widget, keeping every text in a flat row-by-row vector and
 * copying it into the table's items. While fixedRows_ is 1, grid row 0 lives in the horizontal
 * header's items rather than in the table, so table row r is grid row r + 1; ItemFor maps between
 * the two. The first fixedCols_ columns are painted as header sections by a delegate and passed
 * over by the cursor in the table subclass, and both read the grid's live count. Each table row's
 * hidden vertical header item mirrors its first cell's text. FillItems runs after each change of
 * size or fixed counts, creating missing items before texts are written.
 */
#include "vcl/TStringGrid.h"

#include "vcl/detail/AnsiText.h"
#include "vcl/detail/EventTrace.h"
#include "vcl/detail/PropertyValues.h"

#include <QAccessible>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <stdexcept>

using vcl::AnsiToQString;

namespace {

// Cells of the fixed column look like header sections.
class FixedCellDelegate : public QStyledItemDelegate {
public:
    // Holds a reference to the grid's count rather than a copy, so a later SetFixedCols changes
    // which columns are drawn as headers without replacing the delegate.
    FixedCellDelegate(QObject* parent, const int& fixedCols)
        : QStyledItemDelegate(parent), fixedCols_(fixedCols) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // Columns at or past the fixed count get the default painting, plus a 2-pixel frame in the
        // highlight colour when the cell has the focus, inset by one pixel so it stays inside the
        // cell.
        if (index.column() >= fixedCols_) {
            QStyledItemDelegate::paint(painter, option, index);
            if ((option.state & QStyle::State_HasFocus) != 0) {
                // The style's own dotted focus frame is hard to see in a
                // cell this small.
                painter->save();
                painter->setPen(
                    QPen(option.palette.color(QPalette::Active, QPalette::Highlight), 2));
                painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
                painter->restore();
            }
            return;
        }
        const QWidget* widget = option.widget;
        QStyle* style = widget != nullptr ? widget->style() : nullptr;
        // Without a widget or a style, the fixed cell is left unpainted.
        if (style == nullptr) {
            return;
        }
        const bool enabled = widget->isEnabled();
        QStyleOptionHeader header;
        header.initFrom(widget);
        header.rect = option.rect;
        header.state =
            QStyle::State_Raised | (enabled ? QStyle::State_Enabled : QStyle::State_None);
        header.text = index.data(Qt::DisplayRole).toString();
        header.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        header.position = QStyleOptionHeader::Middle;
        header.fontMetrics = option.fontMetrics;
        // CE_HeaderSection draws only the section's raised bevel, not its label, so the text is
        // drawn next in the button-text colour, from the disabled palette group when the grid is
        // disabled, 3 pixels in from the left.
        style->drawControl(QStyle::CE_HeaderSection, &header, painter, widget);
        painter->save();
        painter->setFont(option.font);
        painter->setPen(widget->palette().color(enabled ? QPalette::Active : QPalette::Disabled,
                                                QPalette::ButtonText));
        painter->drawText(option.rect.adjusted(3, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          header.text);
        painter->restore();
    }

private:
    const int& fixedCols_;
};

// The table itself. Its cursor stays on the ordinary cells: the cursor keys
// and clicks pass over the fixed column, and taking the focus it puts the
// cursor on an ordinary cell, so the keys have a place to start from and
// the focus a place to show. The fixed cells stay enabled items, so that
// screen readers do not call them unavailable.
class GridView : public QTableWidget {
public:
    // The grid's count of fixed columns, read whenever a key moves the cell.
    explicit GridView(const int* fixedCols) : fixedCols(fixedCols) {}
    const int* fixedCols = nullptr;

protected:
    // No pointer means no fixed columns.
    int Fixed() const { return fixedCols != nullptr ? *fixedCols : 0; }

    // The same row's first ordinary cell, or nothing if there is none.
    QModelIndex Ordinary(int row) const {
        // Invalid for a row out of range, or when the fixed columns take up every column, as with
        // FixedCols 5 in a 5-column grid.
        if (row < 0 || row >= rowCount() || Fixed() >= columnCount()) {
            return {};
        }
        return model()->index(row, Fixed());
    }

    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
        const QModelIndex next = QTableWidget::moveCursor(action, modifiers);
        // A move that lands in a fixed column goes to the first ordinary cell of the same row; if
        // the row has none, the result is an invalid index.
        return next.isValid() && next.column() < Fixed() ? Ordinary(next.row()) : next;
    }
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
        // Setting the ordinary index as current calls this method again, and that call reaches the
        // base class, so a fixed cell is never passed on as current.
        if (current.isValid() && current.column() < Fixed()) {
            const QModelIndex ordinary = Ordinary(current.row());
            if (ordinary.isValid()) {
                selectionModel()->setCurrentIndex(ordinary, QItemSelectionModel::NoUpdate);
                return;
            }
        }
        QTableWidget::currentChanged(current, previous);
    }
    void focusInEvent(QFocusEvent* event) override {
        QTableWidget::focusInEvent(event);
        if (!currentIndex().isValid()) {
            // rowAt(0) is the row at the top of the viewport, or -1 when there are no rows; that
            // becomes row 0, and Ordinary then gives an invalid index.
            const QModelIndex first = Ordinary(std::max(0, rowAt(0)));
            if (first.isValid()) {
                selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
            }
        }
        // Screen readers are told of the table taking the focus once this
        // returns; the current cell follows then as the focused child, so
        // that they read the row the cursor is in, as when it moves.
        QTimer::singleShot(0, this, [this] { FocusCurrentCellForScreenReaders(); });
    }

    void FocusCurrentCellForScreenReaders() {
        const QModelIndex current = currentIndex();
        // Runs from a zero-delay timer, so the focus may have left in the meantime, and then
        // nothing is sent.
        if (!QAccessible::isActive() || !current.isValid() || !hasFocus()) {
            return;
        }
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
        QAccessibleTableInterface* cells = table != nullptr ? table->tableInterface() : nullptr;
        QAccessibleInterface* cell =
            cells != nullptr ? cells->cellAt(current.row(), current.column()) : nullptr;
        if (cell != nullptr) {
            QAccessibleEvent focus(this, QAccessible::Focus);
            // The event names the cell by its child index within the table's accessible interface.
            focus.setChild(table->indexOfChild(cell));
            QAccessible::updateAccessibility(&focus);
        }
    }
};

} // namespace

TStringGrid::TStringGrid(TWinControl* parent, std::string name)
    : TControl(parent, std::move(name), new GridView(&fixedCols_)) {
    // The vertical header stays hidden, but its items still give screen readers the row headers.
    QTableWidget* grid = table();
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFocusPolicy(Qt::StrongFocus);
    grid->setTabKeyNavigation(false);
    grid->setWordWrap(false);
    grid->setCornerButtonEnabled(false);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->setItemDelegate(new FixedCellDelegate(grid, fixedCols_));
    // In Fixed mode the user cannot drag column or row borders, and a minimum section size of 1
    // allows the smallest width the setters clamp to.
    for (QHeaderView* header : {grid->horizontalHeader(), grid->verticalHeader()}) {
        header->setMinimumSectionSize(1);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    QHeaderView* top = grid->horizontalHeader();
    top->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    top->setSectionsClickable(false);
    top->setHighlightSections(false);
    // Starts as 5 by 5 with cells 40 by 15 pixels. ApplyLook runs last, once the header exists, so
    // the header gets the table's font.
    SetColCount(5);
    SetRowCount(5);
    SetDefaultColWidth(40);
    SetDefaultRowHeight(15);
    ApplyLook();
}

QTableWidget* TStringGrid::table() const {
    return HandleAs<QTableWidget>();
}

void TStringGrid::SetColCount(int count) {
    // Negative counts become 0, and the other dimension is kept.
    Resize(std::max(0, count), rowCount_);
}

void TStringGrid::SetRowCount(int count) {
    Resize(colCount_, std::max(0, count));
}

void TStringGrid::Resize(int cols, int rows) {
    // Cells where the old and new sizes overlap keep their texts, and the rest start empty. Going
    // from 5 by 5 to 3 by 2, cell (2, 1) moves from index 1*5+2 = 7 to 1*3+2 = 5.
    std::vector<std::string> cells(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows));
    for (int row = 0; row < std::min(rows, rowCount_); ++row) {
        for (int col = 0; col < std::min(cols, colCount_); ++col) {
            cells[static_cast<std::size_t>(row * cols + col)] =
                std::move(cells_[static_cast<std::size_t>(row * colCount_ + col)]);
        }
    }
    cells_ = std::move(cells);
    colCount_ = cols;
    rowCount_ = rows;
    table()->setColumnCount(colCount_);
    // With the fixed row in the header, the table has one row fewer than the grid: 5 grid rows
    // make 4 table rows.
    table()->setRowCount(std::max(0, rowCount_ - fixedRows_));
    FillItems();
}

void TStringGrid::SetDefaultColWidth(int width) {
    QHeaderView* header = table()->horizontalHeader();
    // The default covers sections added later, and existing sections are resized one by one;
    // widths below 1 become 1.
    header->setDefaultSectionSize(std::max(1, width));
    for (int i = 0; i < header->count(); ++i) {
        header->resizeSection(i, std::max(1, width));
    }
}

int TStringGrid::ColWidths(int col) const {
    CheckCell(col, 0);
    return table()->horizontalHeader()->sectionSize(col);
}

void TStringGrid::SetColWidths(int col, int width) {
    CheckCell(col, 0);
    table()->horizontalHeader()->resizeSection(col, std::max(1, width));
}

void TStringGrid::SetDefaultRowHeight(int height) {
    const int rowHeight = std::max(1, height);
    QHeaderView* header = table()->verticalHeader();
    header->setDefaultSectionSize(rowHeight);
    for (int i = 0; i < header->count(); ++i) {
        header->resizeSection(i, rowHeight);
    }
    // The fixed row is as high as the others.
    table()->horizontalHeader()->setFixedHeight(rowHeight);
}

void TStringGrid::SetFixedCols(int count) {
    // The delegate and the cursor read this member directly. FillItems re-syncs the row headers,
    // which depend on whether any column is fixed, and the repaint redraws the cells whose look
    // changed.
    fixedCols_ = std::max(0, count);
    FillItems();
    table()->viewport()->update();
}

void TStringGrid::SetFixedRows(int count) {
    // Throws std::invalid_argument for anything but 0 or 1, before any state changes.
    if (count != 0 && count != 1) {
        throw std::invalid_argument(Name() + ": a grid has no or one fixed row, not " +
                                    std::to_string(count));
    }
    fixedRows_ = count;
    // The first row's texts move between the header and the table's first row.
    table()->setRowCount(std::max(0, rowCount_ - fixedRows_));
    table()->horizontalHeader()->setVisible(fixedRows_ == 1);
    // FillItems creates items for a row the table gains and rewrites each text through ItemFor, so
    // row 0's text moves to its new place.
    FillItems();
}

void TStringGrid::FillItems() {
    QTableWidget* grid = table();
    for (int row = 0; row < grid->rowCount(); ++row) {
        // Each table row gets a vertical header item, so SyncRowHeader has one to write into.
        if (grid->verticalHeaderItem(row) == nullptr) {
            grid->setVerticalHeaderItem(row, new QTableWidgetItem(QString()));
        }
    }
    for (int col = 0; col < colCount_; ++col) {
        if (grid->horizontalHeaderItem(col) == nullptr) {
            grid->setHorizontalHeaderItem(col, new QTableWidgetItem(QString()));
        }
        for (int row = 0; row < grid->rowCount(); ++row) {
            if (grid->item(row, col) == nullptr) {
                grid->setItem(row, col, new QTableWidgetItem());
            }
            // Only enabled: not selectable or editable, yet not reported as unavailable.
            grid->item(row, col)->setFlags(Qt::ItemIsEnabled);
        }
        // Covers every grid row, including the fixed one, whose item is in the header.
        for (int row = 0; row < rowCount_; ++row) {
            ItemFor(col, row)->setText(
                AnsiToQString(cells_[static_cast<std::size_t>(row * colCount_ + col)]));
        }
    }
    for (int row = 0; row < grid->rowCount(); ++row) {
        SyncRowHeader(row);
    }
}

void TStringGrid::SyncRowHeader(int tableRow) {
    // The hidden row header is what screen readers give as the row's
    // header: the fixed column's text, never a row number.
    QTableWidget* grid = table();
    QTableWidgetItem* header = grid->verticalHeaderItem(tableRow);
    // With no fixed column, the row header's text is empty.
    const QTableWidgetItem* fixed = fixedCols_ > 0 ? grid->item(tableRow, 0) : nullptr;
    const QString text = fixed != nullptr ? fixed->text() : QString();
    if (header != nullptr && header->text() != text) {
        header->setText(text);
    }
}

void TStringGrid::CheckCell(int col, int row) const {
    // Throws std::out_of_range, for example "<name>: no cell (5, 0) in a grid of 5 x 5".
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount()) {
        throw std::out_of_range(Name() + ": no cell (" + std::to_string(col) + ", " +
                                std::to_string(row) + ") in a grid of " +
                                std::to_string(ColCount()) + " x " + std::to_string(RowCount()));
    }
}

QTableWidgetItem* TStringGrid::ItemFor(int col, int row) const {
    // With a fixed row, grid row 0 is the header item of the column and grid row 3 is table row 2;
    // without one, rows map one to one.
    return row < fixedRows_ ? table()->horizontalHeaderItem(col)
                            : table()->item(row - fixedRows_, col);
}

std::string TStringGrid::Cells(int col, int row) const {
    CheckCell(col, row);
    return cells_[static_cast<std::size_t>(row * colCount_ + col)];
}

void TStringGrid::SetCells(int col, int row, const std::string& text, vcl::source_location where) {
    std::string property;
    // The property name is built only while tracing; otherwise the trace gets an empty name.
    if (vcl::record::Tracing()) {
        property = "Cells[" + std::to_string(col) + ", " + std::to_string(row) + "]";
    }
    const vcl::trace::PropertyTrace traced(this, Name(), property, where, [=, this] {
        return vcl::record::Value::Text(Cells(col, row));
    });
    CheckCell(col, row);
    cells_[static_cast<std::size_t>(row * colCount_ + col)] = text;
    ItemFor(col, row)->setText(AnsiToQString(text));
    // Only column 0 feeds a row's header, and the fixed row has no table row, so it is skipped.
    if (col == 0 && row >= fixedRows_) {
        SyncRowHeader(row - fixedRows_);
    }
}

void TStringGrid::ApplyLook() {
    TControl::ApplyLook();
    if (table() == nullptr) {
        return;
    }
    // The header is part of the grid: same font, whatever the platform
    // gives headers of its own.
    table()->horizontalHeader()->setFont(table()->font());
}

void TStringGrid::SetProperty(std::string_view name, std::string_view value) {
    if (name == "ColCount") {
        SetColCount(vcl::ParseInt(name, value));
    } else if (name == "RowCount") {
        SetRowCount(vcl::ParseInt(name, value));
    } else if (name == "DefaultColWidth") {
        SetDefaultColWidth(vcl::ParseInt(name, value));
    } else if (name == "DefaultRowHeight") {
        SetDefaultRowHeight(vcl::ParseInt(name, value));
    } else if (name == "FixedCols") {
        SetFixedCols(vcl::ParseInt(name, value));
    } else if (name == "FixedRows") {
        SetFixedRows(vcl::ParseInt(name, value));
    } else if (name == "ScrollBars") {
        vcl::SetScrollBars(table(), name, value);
    } else if (name == "ColWidths") {
        // From the first column on, one width a line; the rest keep the default.
        const std::vector<std::string> widths = vcl::Lines(value);
        // Each line is parsed as an integer, and SetColWidths clamps it to at least 1.
        if (widths.size() > static_cast<std::size_t>(ColCount())) {
            vcl::BadValue(name, value);
        }
        for (std::size_t col = 0; col < widths.size(); ++col) {
            SetColWidths(static_cast<int>(col), vcl::ParseInt(name, widths[col]));
        }
    } else if (name == "Rows[0]") {
        // The header row's texts, one a line from the first column on.
        const std::vector<std::string> texts = vcl::Lines(value);
        // Needs at least one row to write into and no more texts than columns. Each text goes
        // through SetCells, so it is traced like any other assignment.
        if (texts.size() > static_cast<std::size_t>(ColCount()) || RowCount() == 0) {
            vcl::BadValue(name, value);
        }
        for (std::size_t col = 0; col < texts.size(); ++col) {
            SetCells(static_cast<int>(col), 0, texts[col]);
        }
    } else {
        TControl::SetProperty(name, value);
    }
}
