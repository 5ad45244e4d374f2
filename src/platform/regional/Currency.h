#pragma once

#include <QString>
#include <compare>
#include <cstdint>

#include "platform/error/EZefra.h"

namespace zefra {

// A Currency operation whose result it cannot hold: a division by zero, or a
// product beyond its range.
class ECurrencyError : public EZefra {
public:
    using EZefra::EZefra;
};

// A money or quantity amount: a 64-bit integer counting ten-thousandths, so
// sums never pick up binary noise.
class Currency {
public:
    static constexpr std::int64_t kScale = 10000;

    constexpr Currency() = default;
    constexpr Currency(int units) : raw_(static_cast<std::int64_t>(units) * kScale) {}

    static constexpr Currency fromRaw(std::int64_t raw) {
        Currency c;
        c.raw_ = raw;
        return c;
    }
    // Rounds to the nearest ten-thousandth, ties to even (as an x87 store does).
    // Raises EConvertError (Regional.h) for a value beyond the range (about
    // ±922 trillion) or no number at all.
    static Currency fromDouble(double value);

    constexpr std::int64_t raw() const { return raw_; }
    double toDouble() const { return static_cast<double>(raw_) / kScale; }
    // Whole part, truncated toward zero.
    constexpr std::int64_t trunc() const { return raw_ / kScale; }

    // Decimal text with "." and up to four decimals, trailing zeros dropped
    // ("1234.5", "-0.0001", "0"). Independent of the regional settings.
    QString toPlainString() const;

    constexpr Currency operator-() const { return fromRaw(-raw_); }
    constexpr Currency operator+(Currency o) const { return fromRaw(raw_ + o.raw_); }
    constexpr Currency operator-(Currency o) const { return fromRaw(raw_ - o.raw_); }
    // Rounded to four decimals, ties to even. Raise ECurrencyError when the
    // result is beyond the range, or on a division by zero.
    Currency operator*(Currency o) const;
    Currency operator/(Currency o) const;
    Currency& operator+=(Currency o) {
        raw_ += o.raw_;
        return *this;
    }
    Currency& operator-=(Currency o) {
        raw_ -= o.raw_;
        return *this;
    }
    constexpr auto operator<=>(const Currency&) const = default;
    constexpr bool operator==(const Currency&) const = default;

private:
    std::int64_t raw_ = 0;
};

}  // namespace zefra
