#pragma once

#include <QString>
#include <QVariant>

namespace zefra::report {

// How a text view shows the field values it holds. Numeric formats are
// printf-like specs ("%2.2n": two decimals with thousands separators, "%2.2m":
// money with the regional currency symbol, "%2.0n", "%2.3n", "%.2f", "%d");
// a numeric format without "%" is a FormatFloat picture ("#,##0.00"); date
// formats use the FormatDateTime letters ("dd/mm/yyyy"). Everything goes
// through the regional settings.
struct DisplayFormat {
    enum Kind { None, Numeric, DateTime };
    Kind kind = None;
    QString format;

    static DisplayFormat numeric(const QString& f) { return {Numeric, f}; }
    static DisplayFormat dateTime(const QString& f) { return {DateTime, f}; }
    bool operator==(const DisplayFormat&) const = default;
};

// The formatted text of a value; null gives "". A value the format cannot
// take (a text that is no number under a numeric format) is shown as its
// plain text.
QString FormatValue(const DisplayFormat& format, const QVariant& value);

// One numeric pattern applied to a number; throws EReportError for a pattern it
// does not know.
QString FormatNumberPattern(const QString& pattern, double value);

}  // namespace zefra::report
