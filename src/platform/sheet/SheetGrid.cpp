/*
 * Keeps cells in a map keyed by row and column, with bounds that only grow; a lookup that finds
 * nothing returns one shared empty cell and stores nothing.
 */
#include "platform/sheet/SheetGrid.h"

#include <algorithm>

namespace zefra {

const SheetCell& SheetGrid::cell(int row, int column) const {
    static const SheetCell empty;
    const auto it = cells_.find({row, column});
    return it == cells_.end() ? empty : it->second;
}

void SheetGrid::setCell(int row, int column, SheetCell cell) {
    extendTo(row, column);
    cells_[{row, column}] = std::move(cell);
}

void SheetGrid::extendTo(int row, int column) {
    rows_ = std::max(rows_, row + 1);
    columns_ = std::max(columns_, column + 1);
}

}  // namespace zefra
