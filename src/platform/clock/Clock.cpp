/*
 * Gives the program its time through appClock(), which returns the installed clock or else a
 * system clock created on first use.
 */
#include "platform/clock/Clock.h"

#include <QElapsedTimer>
#include <QThread>

namespace zefra {

namespace {
SystemClock& systemClock() {
    static SystemClock instance;
    return instance;
}
Clock* current = nullptr;
}  // namespace

Clock& appClock() { return current ? *current : systemClock(); }
void setClock(Clock* c) { current = (c == &systemClock()) ? nullptr : c; }

QDateTime SystemClock::now() const { return QDateTime::currentDateTime(); }

std::uint64_t SystemClock::tickCount() const {
    // Started by the first call, so that call returns about 0 and later ones count from there.
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return static_cast<std::uint64_t>(timer.elapsed());
}

void SystemClock::sleep(std::uint64_t milliseconds) {
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

}  // namespace zefra
