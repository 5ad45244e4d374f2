#pragma once

#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

#include "platform/error/EZefra.h"
#include "platform/regional/Currency.h"

namespace zefra {

// The user's regional settings, the ones every number and date text of the
// program goes through. Read once from the system locale; tests pin the
// Brazilian settings the program is run under.
struct FormatSettings {
    QChar decimalSeparator = QLatin1Char(',');
    QChar thousandSeparator = QLatin1Char('.');
    QChar dateSeparator = QLatin1Char('/');
    QChar timeSeparator = QLatin1Char(':');
    // Short date format in the system's own notation ("dd/MM/yyyy": M is the
    // month), exactly as the user set it.
    QString shortDateFormat = QStringLiteral("dd/MM/yyyy");
    QString currencySymbol = QStringLiteral("R$");
    QStringList shortMonthNames;  // 12 names, January first
    QStringList longMonthNames;
    QStringList shortDayNames;  // 7 names, Sunday first
    QStringList longDayNames;

    static FormatSettings brazilian();
    static FormatSettings fromSystemLocale();
};

// The settings in force. The first call reads the system locale unless a test
// or the program set them before.
const FormatSettings& regional();
void setRegional(const FormatSettings& settings);

// Restores the previous settings when it goes out of scope (tests).
class ScopedRegional {
public:
    explicit ScopedRegional(const FormatSettings& settings);
    ~ScopedRegional();
    ScopedRegional(const ScopedRegional&) = delete;
    ScopedRegional& operator=(const ScopedRegional&) = delete;

private:
    FormatSettings saved_;
};

// A text that is not the number or date asked for.
class EConvertError : public EZefra {
public:
    using EZefra::EZefra;
};

// --- Numbers. Texts use the regional decimal separator; no thousands
// separators are accepted on input; blanks around the number are allowed.

std::optional<Currency> TryStrToCurr(const QString& text);
Currency StrToCurr(const QString& text);  // throws EConvertError
std::optional<double> TryStrToFloat(const QString& text);
double StrToFloat(const QString& text);  // throws EConvertError
// Decimal integers, an optional sign, and the "$"/"0x" hexadecimal forms.
std::optional<qint64> TryStrToInt64(const QString& text);
std::optional<int> TryStrToInt(const QString& text);
int StrToInt(const QString& text);  // throws EConvertError
qint64 StrToInt64(const QString& text);
int StrToIntDef(const QString& text, int fallback);
qint64 StrToInt64Def(const QString& text, qint64 fallback);

// General form with up to 15 significant digits ("1234,5", "0,1", "1E20").
QString FloatToStr(double value);
QString CurrToStr(Currency value);  // up to four decimals, no thousands separator
// Pattern formatting: "0", "#", ".", ",", "E+"/"E-", quoted literals and up to
// three ";"-separated sections (positive;negative;zero). Output uses the
// regional separators. Rounds half away from zero.
QString FormatFloat(const QString& pattern, double value);
QString FormatCurr(const QString& pattern, Currency value);

// --- Dates.

// Reads a date in the order of the short date format (day, month, year for
// "dd/MM/yyyy") with the regional date separator; one- and two-digit parts;
// a two-digit year falls within 50 years of today; a missing year is this year.
std::optional<QDate> TryStrToDate(const QString& text);
QDate StrToDate(const QString& text);  // throws EConvertError
// A date optionally followed by a time "hh:mm[:ss]".
std::optional<QDateTime> TryStrToDateTime(const QString& text);
QDateTime StrToDateTime(const QString& text);
QString DateToStr(const QDate& date);  // in the short date format
QString DateTimeToStr(
    const QDateTime& value);  // short date + " hh:mm:ss" (time omitted at midnight)
// Pattern formatting with these letters: d dd ddd dddd, m mm mmm mmmm
// (minutes after h), yy yyyy, h hh, n nn, s ss, z zzz, "/" and ":" as the
// regional separators, "c" for the short date and time, quoted literals.
QString FormatDateTime(const QString& pattern, const QDateTime& value);
QString FormatDateTime(const QString& pattern, const QDate& value);

}  // namespace zefra
