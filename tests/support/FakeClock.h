#pragma once

#include <QDateTime>
#include <cstdint>
#include <vector>

#include "platform/clock/Clock.h"

namespace zefra {

// A clock that only moves when told to or when slept on; it records each sleep.
class FakeClock : public Clock {
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2026, 12, 15), QTime(10, 30)))
        : now_(std::move(start)) {}
    QDateTime now() const override { return now_; }
    std::uint64_t tickCount() const override { return ticks_; }
    void sleep(std::uint64_t milliseconds) override {
        sleeps_.push_back(milliseconds);
        advance(milliseconds);
    }
    void advance(std::uint64_t milliseconds) {
        ticks_ += milliseconds;
        now_ = now_.addMSecs(static_cast<qint64>(milliseconds));
    }
    void setNow(const QDateTime& value) { now_ = value; }
    const std::vector<std::uint64_t>& sleeps() const { return sleeps_; }
    void clearSleeps() { sleeps_.clear(); }

private:
    QDateTime now_;
    std::uint64_t ticks_ = 1000;
    std::vector<std::uint64_t> sleeps_;
};

// Installs a clock for the lifetime of the object (tests).
class ScopedClock {
public:
    explicit ScopedClock(Clock& c) : previous_(&appClock()) { setClock(&c); }
    ~ScopedClock() { setClock(previous_); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    Clock* previous_;
};

}  // namespace zefra
