#pragma once

#include <QByteArray>
#include <QString>

#include "platform/sheet/SheetError.h"
#include "platform/sheet/SheetGrid.h"

namespace zefra {

// Reads the first worksheet of an .xlsx workbook (Office Open XML): shared
// and inline texts, numbers, logical values, errors, formula results as last
// calculated, and numbers whose number format is a date or a time as dates.
// The grid reaches from A1 to the last cell the sheet holds.
class XlsxReader {
public:
    // The first worksheet of the workbook at `fileName`. Throws ESheetError,
    // naming the file, when it cannot be opened or is no readable workbook.
    static SheetGrid readFirstSheet(const QString& fileName);
    // The same from the workbook's bytes; `name` names it in the messages.
    static SheetGrid readFirstSheet(const QByteArray& bytes, const QString& name);
};

}  // namespace zefra
