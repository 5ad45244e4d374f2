/*
 * Turns field values into display text according to a DisplayFormat. FormatValue chooses the route
 * by kind: percent patterns are parsed into a NumberPattern, translated to a FormatFloat picture
 * and then given sign, currency symbol and padding here, while other pictures and date patterns go
 * to the regional functions directly. Values that do not suit the format fall back to
 * ReportValueText or their own text, but a malformed percent pattern throws EReportError.
 */
#include "platform/report/DisplayFormat.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <cmath>

#include "platform/regional/Currency.h"
#include "platform/regional/Regional.h"
#include "platform/report/ReportData.h"
#include "platform/report/ReportError.h"

namespace zefra::report {

namespace {

struct NumberPattern {
    bool leftJustify = false;
    int width = 0;
    int precision = -1;
    QChar type;
};

// "%-8.2n" gives left justification, width 8, precision 2 and type n. The pattern must match as a
// whole, so text around the specifier is refused. A precision of -1 means none was written, which
// differs from an explicit 0.
NumberPattern parsePattern(const QString& pattern) {
    static const QRegularExpression re(
        QStringLiteral("^%(-?)(\\d*)(?:\\.(\\d+))?([nmfdgeNMFDGE])$"));
    const QRegularExpressionMatch m = re.match(pattern.trimmed());
    if (!m.hasMatch())
        throw EReportError(QStringLiteral("Formato de exibição inválido: \"%1\".").arg(pattern));
    NumberPattern s;
    s.leftJustify = !m.captured(1).isEmpty();
    s.width = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
    s.precision = m.captured(3).isEmpty() ? -1 : m.captured(3).toInt();
    s.type = m.captured(4).at(0).toLower();
    return s;
}

// A FormatFloat pattern for the pattern's type and decimals.
QString patternFor(const NumberPattern& s) {
    // Without a precision two decimals are used, so "%n" becomes "#,##0.00" and "%2.0n" becomes
    // "#,##0". Type d ignores the precision.
    const int decimals = s.precision < 0 ? 2 : s.precision;
    const QString fraction =
        decimals > 0 ? QStringLiteral(".") + QString(decimals, QLatin1Char('0')) : QString();
    switch (s.type.unicode()) {
        case 'n':
        case 'm':
            return QStringLiteral("#,##0") + fraction;
        case 'd':
            return QStringLiteral("0");
        default:
            return QStringLiteral("0") + fraction;
    }
}

// The width is a minimum: longer text is never cut.
QString pad(const NumberPattern& s, const QString& text) {
    if (text.size() >= s.width) return text;
    const QString fill(s.width - text.size(), QLatin1Char(' '));
    return s.leftJustify ? text + fill : fill + text;
}

// The callback receives the picture and formats the absolute value, leaving the sign to this
// function. That puts the minus before the currency symbol, as in "-R$ 1.234,50", and lets it be
// dropped once rounding is known: -0.004 with two decimals gives "0,00". Padding comes last so
// that it counts sign and symbol.
template <typename FormatAbs>
QString formatWith(const NumberPattern& s, bool negative, FormatAbs formatAbs) {
    const QString digits = formatAbs(patternFor(s));
    // A value that rounds to zero prints without a sign.
    const bool zero = !digits.contains(QRegularExpression(QStringLiteral("[1-9]")));
    const QString sign = negative && !zero ? QStringLiteral("-") : QString();
    if (s.type == QLatin1Char('m'))
        return pad(s, sign + regional().currencySymbol + QLatin1Char(' ') + digits);
    return pad(s, sign + digits);
}

QString formatNumber(const NumberPattern& s, const QVariant& value, double number) {
    // Types g and e use the general form, so only the width and justification of the pattern take
    // effect.
    if (s.type == QLatin1Char('g') || s.type == QLatin1Char('e')) return pad(s, FloatToStr(number));
    // Currency is formatted from its own type instead of the double passed alongside, which avoids
    // a detour through binary fractions.
    if (value.metaType() == QMetaType::fromType<Currency>()) {
        const Currency c = value.value<Currency>();
        const Currency a = c < Currency(0) ? -c : c;
        return formatWith(s, c < Currency(0), [&](const QString& p) { return FormatCurr(p, a); });
    }
    // FormatFloat rounds, so the fraction is cut first: 2.7 prints as 2, and -0.7 becomes a zero
    // without a sign.
    if (s.type == QLatin1Char('d')) number = std::trunc(number);
    return formatWith(s, number < 0,
                      [&](const QString& p) { return FormatFloat(p, std::fabs(number)); });
}

QString formatDate(const QString& pattern, const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::QDate:
            return FormatDateTime(pattern, value.toDate());
        case QMetaType::QDateTime:
            return FormatDateTime(pattern, value.toDateTime());
        // Text that reads as a regional date is reformatted; other text is returned as it was,
        // with its blanks.
        case QMetaType::QString: {
            const std::optional<QDateTime> dt = TryStrToDateTime(value.toString().trimmed());
            if (dt) return FormatDateTime(pattern, *dt);
            return value.toString();
        }
        default:
            return ReportValueText(value);
    }
}

}  // namespace

QString FormatNumberPattern(const QString& pattern, double value) {
    // The QVariant holds a double, so formatNumber takes its floating-point route.
    return formatNumber(parsePattern(pattern), QVariant(value), value);
}

QString FormatValue(const DisplayFormat& format, const QVariant& value) {
    if (!value.isValid() || value.isNull()) return QString();
    switch (format.kind) {
        case DisplayFormat::None:
            return ReportValueText(value);
        case DisplayFormat::Numeric: {
            const std::optional<double> number = ReportValueNumber(value);
            // The raw value goes to the picture with its sign, because a picture may have its own
            // section for negative numbers.
            if (!format.format.trimmed().startsWith(QLatin1Char('%'))) {
                // A picture such as "#,##0.00", as report files also write them.
                if (!number) return ReportValueText(value);
                if (value.metaType() == QMetaType::fromType<Currency>())
                    return FormatCurr(format.format, value.value<Currency>());
                return FormatFloat(format.format, *number);
            }
            // The pattern is parsed before the number is tested, so a malformed one throws even
            // when the value is text that is no number. Null values have already returned by then.
            const NumberPattern pattern = parsePattern(format.format);
            if (!number) return ReportValueText(value);
            return formatNumber(pattern, value, *number);
        }
        case DisplayFormat::DateTime:
            return formatDate(format.format, value);
    }
    return ReportValueText(value);
}

}  // namespace zefra::report
