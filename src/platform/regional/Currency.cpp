/*
 * Does the Currency arithmetic that needs rounding or range checks, on whole ten-thousandths.
 * Products and quotients are formed in 128 bits, then rounded and checked in one place.
 */
#include "platform/regional/Currency.h"

#include <cmath>
#include <limits>

#include "platform/regional/Regional.h"

namespace zefra {

namespace {

// a / b rounded to nearest with ties to even, for b > 0.
std::int64_t divRoundEven(__int128 a, __int128 b) {
    // Rounds the magnitude and restores the sign last, so both signs round alike: 25 / 10 gives 2,
    // 35 / 10 gives 4 and -25 / 10 gives -2.
    bool negative = a < 0;
    if (negative) a = -a;
    __int128 q = a / b;
    __int128 r = a % b;
    if (2 * r > b || (2 * r == b && (q & 1))) ++q;
    if (negative) q = -q;
    if (q > std::numeric_limits<std::int64_t>::max() ||
        q < std::numeric_limits<std::int64_t>::min())
        throw ECurrencyError(QStringLiteral("O resultado não cabe em um valor monetário"));
    return static_cast<std::int64_t>(q);
}

}  // namespace

Currency Currency::fromDouble(double value) {
    // Under the default rounding mode ties go to even: 0.03125 scales to 312.5 and is stored as
    // 312.
    const double scaled = std::nearbyint(value * kScale);
    // 2^63 is the first double past the range; NaN fails both tests.
    if (!(scaled >= -9223372036854775808.0 && scaled < 9223372036854775808.0))
        throw EConvertError(QStringLiteral("O valor %1 não cabe em um valor monetário").arg(value));
    return fromRaw(static_cast<std::int64_t>(scaled));
}

// The raw product carries the scale twice, so one is divided out: 1.5 * 0.5 is 15000 * 5000 /
// 10000 = 7500, or 0.75.
Currency Currency::operator*(Currency o) const {
    return fromRaw(divRoundEven(static_cast<__int128>(raw_) * o.raw_, kScale));
}

Currency Currency::operator/(Currency o) const {
    // Scaled first to keep four decimals: 1 / 3 is 100000000 / 30000, rounded to 3333.
    __int128 num = static_cast<__int128>(raw_) * kScale;
    __int128 den = o.raw_;
    if (den == 0) throw ECurrencyError(QStringLiteral("Divisão por zero"));
    // divRoundEven() needs a positive divisor, so the sign moves to the numerator.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    return fromRaw(divRoundEven(num, den));
}

QString Currency::toPlainString() const {
    std::int64_t v = raw_;
    bool negative = v < 0;
    // Negating as unsigned also works for the lowest 64-bit value, which has no positive
    // counterpart.
    unsigned long long a = negative ? 0ULL - static_cast<unsigned long long>(v) : v;
    QString text = QString::number(a / kScale);
    unsigned long long frac = a % kScale;
    if (frac) {
        // The padding keeps the place value: 5 becomes "0005", while 5000 is shortened to "5".
        QString f = QString::number(frac).rightJustified(4, QLatin1Char('0'));
        while (f.endsWith(QLatin1Char('0'))) f.chop(1);
        text += QLatin1Char('.') + f;
    }
    return negative ? QLatin1Char('-') + text : text;
}

}  // namespace zefra
