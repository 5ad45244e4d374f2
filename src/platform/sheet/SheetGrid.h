#pragma once

#include <QDateTime>
#include <QString>
#include <map>
#include <utility>

namespace zefra {

// What a spreadsheet cell holds.
enum class SheetCellKind { Empty, Text, Number, Date, Boolean, Error };

// One cell as read from a workbook. `text` is the value as a program that
// asks the spreadsheet for the cell's value shows it: texts as they stand,
// numbers in the general form with the regional decimal separator, dates as
// the regional short date followed by the time unless it is midnight, the
// logical values as "VERDADEIRO"/"FALSO" and errors as written ("#DIV/0!").
struct SheetCell {
    SheetCellKind kind = SheetCellKind::Empty;
    QString text;
    double number = 0;   // Number and Date (the serial day), Boolean (0 or 1)
    QDateTime dateTime;  // Date only
};

// The cells of one sheet from A1 to the last used cell: rowCount() rows by
// columnCount() columns, at least one of each (a sheet without cells is one
// empty cell). Rows and columns are 0-based. Only the cells the file holds are
// stored, so a sheet whose last cell lies far away costs no more than its
// contents.
class SheetGrid {
public:
    int rowCount() const { return rows_; }
    int columnCount() const { return columns_; }
    // The cell at (row, column); an empty cell for one the file does not hold
    // or one outside the grid.
    const SheetCell& cell(int row, int column) const;
    QString text(int row, int column) const { return cell(row, column).text; }
    // The cells the file holds, by (row, column).
    const std::map<std::pair<int, int>, SheetCell>& cells() const { return cells_; }

    // Used by the readers: stores a cell and widens the grid to reach it.
    void setCell(int row, int column, SheetCell cell);
    // Widens the grid to reach (row, column) without storing a value.
    void extendTo(int row, int column);

private:
    int rows_ = 1;
    int columns_ = 1;
    std::map<std::pair<int, int>, SheetCell> cells_;
};

}  // namespace zefra
