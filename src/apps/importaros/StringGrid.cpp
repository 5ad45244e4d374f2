/*
 * Stores the grid's texts in an ordered map and shows them through a Qt table model. Changes to
 * the size, the fixed rows or the cells emit changed(), which the model answers with a full reset,
 * so views read everything again through Cells(). The keys put the row before the column, which
 * makes all rows from a given one on a single tail of the map that can be cut in one erase.
 */
#include "apps/importaros/StringGrid.h"

#include <QFont>
#include <QPalette>
#include <algorithm>

namespace zefra {

void TStringGrid::setRowCount(int rows) {
    rows_ = std::max(1, rows);
    // Everything from (rows_, 0) on lies outside the new size: shrinking to 3 rows cuts from (3,
    // 0), the first key of the fourth row.
    cells_.erase(cells_.lower_bound({rows_, 0}), cells_.end());
    fixedRows_ = std::min(fixedRows_, rows_ - 1);
    emit changed();
}

void TStringGrid::setColCount(int columns) {
    columns_ = std::max(1, columns);
    // Columns come second in the key, so the cells to drop are scattered over the map and each one
    // has to be tested.
    std::erase_if(cells_, [&](const auto& cell) { return cell.first.second >= columns_; });
    emit changed();
}

void TStringGrid::setFixedRows(int rows) {
    // rows_ is at least 1, so the upper bound cannot fall below 0, as std::clamp requires.
    fixedRows_ = std::clamp(rows, 0, rows_ - 1);
    emit changed();
}

QString TStringGrid::Cells(int column, int row) const {
    const auto it = cells_.find({row, column});
    return it == cells_.end() ? QString() : it->second;
}

void TStringGrid::setCells(int column, int row, const QString& text) {
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return;
    if (text.isEmpty())
        cells_.erase({row, column});
    else
        cells_[{row, column}] = text;
    emit changed();
}

void TStringGrid::clearFrom(int firstRow) {
    // A negative first row counts as 0 and empties the whole grid.
    cells_.erase(cells_.lower_bound({std::max(0, firstRow), 0}), cells_.end());
    emit changed();
}

StringGridModel::StringGridModel(TStringGrid* grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid) {
    connect(grid, &TStringGrid::changed, this, [this] {
        // One reset serves for size and text changes alike; attached views lose their selection
        // each time, and a load cell by cell resets once per cell.
        beginResetModel();
        endResetModel();
    });
}

int StringGridModel::rowCount(const QModelIndex& parent) const {
    // A table has no children, so a valid parent has no rows. The guarded pointer turns null when
    // the grid is destroyed, and the model then reads as empty.
    return parent.isValid() || !grid_ ? 0 : grid_->RowCount();
}

int StringGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !grid_ ? 0 : grid_->ColCount();
}

QVariant StringGridModel::data(const QModelIndex& index, int role) const {
    if (!grid_ || !index.isValid()) return {};
    const bool fixed = index.row() < grid_->FixedRows();
    switch (role) {
        case Qt::DisplayRole:
            return grid_->Cells(index.column(), index.row());
        case Qt::BackgroundRole:
            if (fixed) return QPalette().button();
            return {};
        case Qt::FontRole:
            if (fixed) {
                QFont f;
                f.setBold(true);
                return f;
            }
            return {};
        default:
            return {};
    }
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

}  // namespace zefra
