#include "vcl/TStringGrid.h"

#include "vcl/AnsiText.h"
#include "vcl/EventTrace.h"
#include "vcl/Look.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <stdexcept>

namespace {

// Cells of the fixed rows and columns look like header sections.
class FixedCellDelegate : public QStyledItemDelegate {
public:
    FixedCellDelegate(QObject* parent, const int& fixedCols, const int& fixedRows)
        : QStyledItemDelegate(parent), fixedCols_(fixedCols), fixedRows_(fixedRows) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (index.column() >= fixedCols_ && index.row() >= fixedRows_) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QWidget* widget = option.widget;
        QStyle* style = widget != nullptr ? widget->style() : nullptr;
        if (style == nullptr) {
            return;
        }
        QStyleOptionHeader header;
        header.initFrom(widget);
        header.rect = option.rect;
        header.state = QStyle::State_Raised | (option.state & QStyle::State_Enabled);
        header.text = index.data(Qt::DisplayRole).toString();
        header.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        header.position = QStyleOptionHeader::Middle;
        header.fontMetrics = option.fontMetrics;
        style->drawControl(QStyle::CE_HeaderSection, &header, painter, widget);
        painter->save();
        painter->setFont(option.font);
        painter->setPen(option.palette.color(QPalette::ButtonText));
        painter->drawText(option.rect.adjusted(3, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          header.text);
        painter->restore();
    }

private:
    const int& fixedCols_;
    const int& fixedRows_;
};

} // namespace

TStringGrid::TStringGrid(TWinControl* parent, std::string name)
    : TControl(parent, std::move(name), new QTableWidget()) {
    QTableWidget* grid = table();
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFocusPolicy(Qt::StrongFocus);
    grid->setWordWrap(false);
    grid->setCornerButtonEnabled(false);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->setItemDelegate(new FixedCellDelegate(grid, fixedCols_, fixedRows_));
    for (QHeaderView* header : {grid->horizontalHeader(), grid->verticalHeader()}) {
        header->setMinimumSectionSize(1);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    SetColCount(5);
    SetRowCount(5);
    SetDefaultColWidth(40);
    SetDefaultRowHeight(15);
    ApplyLook();
}

QTableWidget* TStringGrid::table() const {
    return static_cast<QTableWidget*>(Handle());
}

int TStringGrid::ColCount() const {
    return table()->columnCount();
}

int TStringGrid::RowCount() const {
    return table()->rowCount();
}

void TStringGrid::SetColCount(int count) {
    table()->setColumnCount(std::max(0, count));
}

void TStringGrid::SetRowCount(int count) {
    table()->setRowCount(std::max(0, count));
}

void TStringGrid::SetDefaultColWidth(int width) {
    QHeaderView* header = table()->horizontalHeader();
    header->setDefaultSectionSize(std::max(1, width));
    for (int i = 0; i < header->count(); ++i) {
        header->resizeSection(i, std::max(1, width));
    }
}

void TStringGrid::SetDefaultRowHeight(int height) {
    QHeaderView* header = table()->verticalHeader();
    header->setDefaultSectionSize(std::max(1, height));
    for (int i = 0; i < header->count(); ++i) {
        header->resizeSection(i, std::max(1, height));
    }
}

void TStringGrid::CheckCell(int col, int row) const {
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount()) {
        throw std::out_of_range(Name() + ": no cell (" + std::to_string(col) + ", " +
                                std::to_string(row) + ") in a grid of " +
                                std::to_string(ColCount()) + " x " + std::to_string(RowCount()));
    }
}

std::string TStringGrid::Cells(int col, int row) const {
    CheckCell(col, row);
    const QTableWidgetItem* item = table()->item(row, col);
    return item == nullptr ? std::string() : QStringToAnsi(item->text());
}

void TStringGrid::SetCells(int col, int row, const std::string& text) {
    const vcl::trace::PropertyTrace traced(Name(), {"Cells", col, row},
                                           [=, this] { return Cells(col, row); });
    CheckCell(col, row);
    QTableWidgetItem* item = table()->item(row, col);
    if (item == nullptr) {
        item = new QTableWidgetItem();
        item->setFlags(Qt::ItemIsEnabled);
        table()->setItem(row, col, item);
    }
    item->setText(AnsiToQString(text));
}

void TStringGrid::SetProperty(std::string_view name, std::string_view value) {
    QTableWidget* grid = table();
    if (name == "ColCount") {
        SetColCount(vcl::ParseInt(name, value));
    } else if (name == "RowCount") {
        SetRowCount(vcl::ParseInt(name, value));
    } else if (name == "DefaultColWidth") {
        SetDefaultColWidth(vcl::ParseInt(name, value));
    } else if (name == "DefaultRowHeight") {
        SetDefaultRowHeight(vcl::ParseInt(name, value));
    } else if (name == "FixedCols") {
        fixedCols_ = std::max(0, vcl::ParseInt(name, value));
        grid->viewport()->update();
    } else if (name == "FixedRows") {
        fixedRows_ = std::max(0, vcl::ParseInt(name, value));
        grid->viewport()->update();
    } else if (name == "ScrollBars") {
        vcl::SetScrollBars(grid, name, value);
    } else {
        TControl::SetProperty(name, value);
    }
}
