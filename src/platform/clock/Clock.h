#pragma once

#include <QDateTime>
#include <cstdint>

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

}  // namespace zefra
