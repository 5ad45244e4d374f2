#include "core/UFuncoesNumeros.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/regional/Regional.h"

namespace zefra {

double Arredondar(double value, int decimals) {
    const long double scale = std::pow(10.0L, decimals);
    // Going through 15 significant digits drops the noise of the product, so
    // 2.675 x 100 is 267.5 and rounds up.
    char text[64];
    std::snprintf(text, sizeof text, "%.15Lg", static_cast<long double>(value) * scale);
    const long double scaled = std::strtold(text, nullptr);
    long double whole = std::trunc(scaled);
    const long double fraction = scaled - whole;
    if (fraction >= 0.5L)
        whole += 1;
    else if (fraction <= -0.5L)
        whole -= 1;
    // Divide in double by an exact power of ten so the result is the nearest double.
    if (decimals >= 0) return static_cast<double>(whole) / std::pow(10.0, decimals);
    return static_cast<double>(whole) * std::pow(10.0, -decimals);
}

Currency FStrToCurr(const QString& text) {
    if (auto v = TryStrToCurr(text)) return *v;
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point < 0) return StrToCurr(text);
    QString withComma = text;
    withComma[point] = QLatin1Char(',');
    if (auto v = TryStrToCurr(withComma)) return *v;
    QString withoutPoint = text;
    withoutPoint.remove(point, 1);
    return StrToCurr(withoutPoint);
}

Currency fTXSDecimalToCurr(const QString& text) {
    QString local = text;
    local.replace(QLatin1Char('.'), regional().decimalSeparator);
    return TryStrToCurr(local).value_or(Currency());
}

int fDiasEntreDatas(const QString& firstDate, const QString& secondDate) {
    const QDate a = StrToDate(firstDate);
    const QDate b = StrToDate(secondDate);
    return int(std::abs(a.daysTo(b)));
}

}  // namespace zefra
