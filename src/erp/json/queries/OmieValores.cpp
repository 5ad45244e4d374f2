/*
 * Holds the text conversions the queries share: whole numbers, dates, order numbers and upper
 * case. fInteiroDecimal is the base for both the date parts and the comparison of order numbers.
 */
#include "erp/json/queries/OmieValores.h"

#include <QDate>
#include <QStringList>
#include <limits>

namespace zefra {

std::optional<qint64> fInteiroDecimal(const QString& text) {
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
        negative = t[i] == QLatin1Char('-');
        ++i;
    }
    if (i >= t.size()) return std::nullopt;
    quint64 value = 0;
    // A negative number may reach one further than a positive one, as qint64 itself does.
    const quint64 limit = negative ? quint64(std::numeric_limits<qint64>::max()) + 1
                                   : quint64(std::numeric_limits<qint64>::max());
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9') return std::nullopt;
        const quint64 digit = c - u'0';
        // Tests before multiplying, so value cannot wrap. After 922337203685477580 a positive
        // number may take a final 7 but not an 8.
        if (value > (limit - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    // The smallest qint64 is returned by name, since its magnitude does not fit in qint64 to be
    // negated.
    if (negative)
        return value == quint64(std::numeric_limits<qint64>::max()) + 1
                   ? std::numeric_limits<qint64>::min()
                   : -static_cast<qint64>(value);
    return static_cast<qint64>(value);
}

// "5-3-24" becomes "05/03/2024": separators are unified, years 1 to 99 gain 2000, and the result
// is padded. On failure ok is false and the text empty; blank input is also empty, but with ok
// true.
QString fDataOmie(const QString& text, bool& ok) {
    ok = false;
    QString t = text.trimmed();
    if (t.isEmpty()) {
        ok = true;
        return {};
    }
    t.replace(QLatin1Char('-'), QLatin1Char('/')).replace(QLatin1Char('.'), QLatin1Char('/'));
    const QStringList parts = t.split(QLatin1Char('/'));
    if (parts.size() != 3) return {};
    // Blanks may lead a part but not follow it ("5 /3/2024" is no date).
    auto number = [](const QString& part) -> qint64 {
        // fInteiroDecimal would trim the trailing blank, so it is refused first; 0 then fails the
        // range test.
        if (!part.isEmpty() && part.back().unicode() <= 32) return 0;
        return fInteiroDecimal(part).value_or(0);
    };
    const qint64 day = number(parts[0]);
    const qint64 month = number(parts[1]);
    qint64 year = number(parts[2]);
    if (year >= 1 && year <= 99) year += 2000;
    if (day < 1 || day > 31 || month < 1 || month > 12 || year < 1 || year > 9999) return {};
    // Catches days the month lacks, such as 31/02.
    if (!QDate::isValid(int(year), int(month), int(day))) return {};
    ok = true;
    return QString::asprintf("%.2d/%.2d/%.4d", int(day), int(month), int(year));
}

bool fMesmoNumOP(const QString& a, const QString& b) {
    const QString x = a.trimmed();
    const QString y = b.trimmed();
    if (x.compare(y, Qt::CaseInsensitive) == 0) return true;
    const auto nx = fInteiroDecimal(x);
    const auto ny = fInteiroDecimal(y);
    // Makes "007" match "7"; texts that are not numbers match only by the comparison above.
    return nx && ny && *nx == *ny;
}

QString fMaiusculaASCII(const QString& text) {
    QString result = text;
    // Accented letters stay unchanged.
    for (QChar& c : result)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
    return result;
}

}  // namespace zefra
