#pragma once

#include <compare>

namespace zefra {

// A length on the label, in millimetres. Layout geometry is held in this unit
// and converted only where it meets a device (pixels, points, report units).
class Millimetres {
public:
    static constexpr double kPerInch = 25.4;

    constexpr Millimetres() = default;
    constexpr explicit Millimetres(double mm) : mm_(mm) {}

    constexpr double mm() const { return mm_; }
    constexpr double inches() const { return mm_ / kPerInch; }
    // Device pixels at the given resolution (96 gives the report's screen units).
    constexpr double pixels(double dotsPerInch) const { return mm_ * dotsPerInch / kPerInch; }
    static constexpr Millimetres fromPixels(double pixels, double dotsPerInch) {
        return Millimetres(pixels * kPerInch / dotsPerInch);
    }

    constexpr Millimetres operator-() const { return Millimetres(-mm_); }
    constexpr Millimetres operator+(Millimetres o) const { return Millimetres(mm_ + o.mm_); }
    constexpr Millimetres operator-(Millimetres o) const { return Millimetres(mm_ - o.mm_); }
    constexpr Millimetres operator*(double f) const { return Millimetres(mm_ * f); }
    constexpr Millimetres operator/(double f) const { return Millimetres(mm_ / f); }
    constexpr double operator/(Millimetres o) const { return mm_ / o.mm_; }
    constexpr Millimetres& operator+=(Millimetres o) {
        mm_ += o.mm_;
        return *this;
    }
    constexpr Millimetres& operator-=(Millimetres o) {
        mm_ -= o.mm_;
        return *this;
    }
    constexpr auto operator<=>(const Millimetres&) const = default;
    constexpr bool operator==(const Millimetres&) const = default;

private:
    double mm_ = 0;
};

constexpr Millimetres operator*(double f, Millimetres m) {
    return m * f;
}

// A font size in whole typographic points (1/72 inch), as a label's font size
// is chosen and stored.
class Points {
public:
    static constexpr double kPerInch = 72.0;

    constexpr Points() = default;
    constexpr explicit Points(int pt) : pt_(pt) {}

    constexpr int pt() const { return pt_; }
    constexpr Millimetres millimetres() const {
        return Millimetres(pt_ * Millimetres::kPerInch / kPerInch);
    }

    constexpr auto operator<=>(const Points&) const = default;
    constexpr bool operator==(const Points&) const = default;

private:
    int pt_ = 0;
};

namespace unit_literals {
constexpr Millimetres operator""_mm(long double v) {
    return Millimetres(static_cast<double>(v));
}
constexpr Millimetres operator""_mm(unsigned long long v) {
    return Millimetres(static_cast<double>(v));
}
constexpr Points operator""_pt(unsigned long long v) {
    return Points(static_cast<int>(v));
}
}  // namespace unit_literals

}  // namespace zefra
