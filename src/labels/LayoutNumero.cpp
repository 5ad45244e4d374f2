/*
 * Converts between doubles and number texts that use "." under any regional settings. Reading
 * trims the text, checks its form character by character and only then converts it; writing takes
 * 15 significant digits from snprintf and places the point or exponent itself. Nothing here keeps
 * state between calls.
 */
#include "labels/LayoutNumero.h"

#include <cmath>
#include <cstdio>

namespace zefra {

FormatSettings FSInv() {
    FormatSettings fs = regional();
    fs.decimalSeparator = QLatin1Char('.');
    return fs;
}

QString TrimBrancos(const QString& text) {
    qsizetype b = 0, e = text.size();
    while (b < e && text.at(b).unicode() <= 32) ++b;
    while (e > b && text.at(e - 1).unicode() <= 32) --e;
    return text.mid(b, e - b);
}

std::optional<double> LeNumeroPonto(const QString& raw) {
    const QString text = TrimBrancos(raw);
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto digit = [&](qsizetype k) {
        return k < n && text.at(k) >= QLatin1Char('0') && text.at(k) <= QLatin1Char('9');
    };
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) ++i;
    bool any = false;
    while (digit(i)) ++i, any = true;
    if (i < n && text.at(i) == QLatin1Char('.')) {
        ++i;
        while (digit(i)) ++i, any = true;
    }
    // At least one digit is needed on either side of the point: "5." and ".5" pass, "." and "-" do
    // not.
    if (!any) return std::nullopt;
    if (i < n && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        ++i;
        if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) ++i;
        if (!digit(i)) return std::nullopt;
        while (digit(i)) ++i;
    }
    if (i != n) return std::nullopt;
    bool ok = false;
    const double v = text.toDouble(&ok);  // QString::toDouble is locale-independent
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

double TxtNum(const QString& text, double fallback) {
    return LeNumeroPonto(text).value_or(fallback);
}

QString NumTxt(double value) {
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0) return QStringLiteral("0");
    // 15 significant digits: d.dddddddddddddde[+-]xx
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    const QString s = QString::fromLatin1(buf);
    const qsizetype e = s.indexOf(QLatin1Char('e'));
    // Index 1 holds the decimal separator and is skipped unread, so the C locale's choice of it
    // does not matter. For 2.5 the digits become "25" once the zeros are trimmed, with exponent 0.
    QString digits = s.left(1) + s.mid(2, e - 2);
    const int exponent = s.mid(e + 1).toInt();  // value = d.ddd x 10^exponent
    while (digits.endsWith(QLatin1Char('0'))) digits.chop(1);
    QString out;
    if (exponent >= 15 || exponent < -5) {
        out = digits.left(1);
        if (digits.size() > 1) out += QLatin1Char('.') + digits.mid(1);
        out += QStringLiteral("E") + QString::number(exponent);
    } else if (exponent < 0) {
        // 0.075 has digits "75" and exponent -2, so one zero goes after the point.
        out = QStringLiteral("0.") + QString(-exponent - 1, QLatin1Char('0')) + digits;
    } else if (digits.size() <= exponent + 1) {
        // 30 has digits "3" and exponent 1, padded to two places.
        out = digits.leftJustified(exponent + 1, QLatin1Char('0'));
    } else {
        out = digits.left(exponent + 1) + QLatin1Char('.') + digits.mid(exponent + 1);
    }
    return value < 0 ? QLatin1Char('-') + out : out;
}

}  // namespace zefra
