#pragma once

// Reads back the first sheet of an .xlsx the program wrote, through the
// program's own reader: each cell's reference ("A1") and its value, numbers
// written with a point.

#include <QString>
#include <map>

#include "platform/sheet/XlsxReader.h"

namespace zefra::test {

inline std::map<QString, QString> lerPlanilha(const QString& file) {
    std::map<QString, QString> cells;
    const SheetGrid grid = XlsxReader::readFirstSheet(file);
    for (const auto& [at, cell] : grid.cells()) {
        const QString ref = QChar(u'A' + at.second) + QString::number(at.first + 1);
        cells[ref] = cell.kind == SheetCellKind::Number ? QString::number(cell.number) : cell.text;
    }
    return cells;
}

}  // namespace zefra::test
