#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace zefra::xlsx {

// What a cell's number format makes of the number it holds.
enum class NumberFormatKind {
    Plain,     // a number
    Date,      // a day, possibly with a time of day
    TimeOnly,  // a time of day (or a duration) without a day
};

// The kind of the number format with the built-in id `numFmtId`, or of the
// workbook's own format code `formatCode` when it is not empty. A format is a
// date when, outside its quoted texts, escapes and bracketed colours or
// locales, it uses day, month or year letters; hours, minutes or seconds alone
// make it a time.
NumberFormatKind numberFormatKind(int numFmtId, const QString& formatCode);

// The moment that the serial day `serial` stands for: whole days since the
// workbook's epoch, the fraction the time of day, to the millisecond. In the
// 1900 system the spreadsheet counts a 29 February 1900 that never was, so
// serials before it are moved back one day, as the spreadsheet shows them.
// Nothing for a serial outside the days a spreadsheet can show.
std::optional<QDateTime> serialToDateTime(double serial, bool date1904);

}  // namespace zefra::xlsx
