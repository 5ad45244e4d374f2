#pragma once

#include <QDateTime>
#include <cstdint>
#include <vector>

namespace zefra {

// Time as the program sees it. Every wait and every "now" goes through here,
// so tests run a fake clock and never sleep real seconds.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Milliseconds since an arbitrary start, never going back.
    virtual std::uint64_t tickCount() const = 0;
    // Blocks the calling thread; does not pump window messages.
    virtual void sleep(std::uint64_t milliseconds) = 0;
};

// The clock in force (the system clock unless one was installed).
Clock& appClock();
// Installs a clock; nullptr restores the system clock. The caller keeps ownership.
void setClock(Clock* clock);

class SystemClock : public Clock {
public:
    QDateTime now() const override;
    std::uint64_t tickCount() const override;
    void sleep(std::uint64_t milliseconds) override;
};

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
