#pragma once

// Runs a test under a time zone of its own, whatever zone the suite runs in,
// and restores the previous one afterwards. Qt reads TZ again on every
// local-time conversion, so the change holds at once.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <cstdlib>
#include <ctime>

namespace zefra::test {

inline constexpr const char* kBrasilia = "America/Sao_Paulo";

class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        const char* previous = std::getenv("TZ");
        hadPrevious_ = previous != nullptr;
        if (previous) previous_ = previous;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ScopedTimeZone() {
        if (hadPrevious_)
            ::setenv("TZ", previous_.constData(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    QByteArray previous_;
    bool hadPrevious_ = false;
};

// The days of [first, last] whose local midnight does not exist in the zone
// in force (daylight saving began at midnight).
inline QList<QDate> daysWithoutMidnight(const QDate& first, const QDate& last) {
    QList<QDate> days;
    for (QDate d = first; d <= last; d = d.addDays(1))
        if (!QDateTime(d, QTime(0, 0)).isValid()) days.append(d);
    return days;
}

}  // namespace zefra::test
