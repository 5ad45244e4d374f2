#pragma once

#include <QAbstractTableModel>
#include <QPointer>
#include <QString>
#include <map>
#include <utility>

namespace zefra {

// A grid of texts as a string grid holds them: RowCount rows by ColCount
// columns (at least one each), the first FixedRows rows shown as headings.
// Only the cells that hold a text are stored, so a grid as large as a sheet
// can be costs no more than its contents. Cells are addressed (column, row),
// 0-based; a cell outside the grid reads empty and is not written.
class TStringGrid : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    int RowCount() const { return rows_; }
    int ColCount() const { return columns_; }
    int FixedRows() const { return fixedRows_; }
    // Shrinking drops the cells outside; the fixed rows stay fewer than the rows.
    void setRowCount(int rows);
    void setColCount(int columns);
    // Clamped to 0 .. RowCount - 1.
    void setFixedRows(int rows);

    QString Cells(int column, int row) const;
    void setCells(int column, int row, const QString& text);
    // Empties every cell of the rows from `firstRow` down; the size stays.
    void clearFrom(int firstRow);

signals:
    // The size, the fixed rows or the cells changed: views redraw.
    void changed();

private:
    int rows_ = 1;
    int columns_ = 1;
    int fixedRows_ = 0;
    std::map<std::pair<int, int>, QString> cells_;  // (row, column)
};

// Shows a string grid in a table view: the fixed rows on the colour of
// headings, in bold.
class StringGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit StringGridModel(TStringGrid* grid, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QPointer<TStringGrid> grid_;
};

}  // namespace zefra
