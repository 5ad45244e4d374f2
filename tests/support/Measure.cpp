/*
 * Takes the readings a benchmark compares: times as differences of cpuMs(), memory from the C
 * library and the system. check() and sizeFactor() end the process on failure, so their callers
 * need no error path.
 */
#include "support/Measure.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__unix__)
#include <sys/resource.h>
#endif

namespace zefra::test {

double cpuMs() {
#if defined(CLOCK_THREAD_CPUTIME_ID)
    timespec t{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) == 0)
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
#endif
    // The first call starts this timer, so only the difference of two readings has a meaning.
    static QElapsedTimer wall;
    if (!wall.isValid()) wall.start();
    return static_cast<double>(wall.nsecsElapsed()) / 1e6;
}

double bestOfMs(const std::function<void()>& work, int repeat, const std::function<void()>& setup) {
    // Larger than a real reading, so the first run replaces it; a repeat of 0 or less still makes
    // one run.
    double best = 1e300;
    for (int i = 0; i < std::max(repeat, 1); ++i) {
        if (setup) setup();
        const double start = cpuMs();
        work();
        best = std::min(best, cpuMs() - start);
    }
    return best;
}

void evictCaches() {
    // Static, so it stays allocated: a heapInUse() difference taken across the first call includes
    // its 64 MiB where the heap is counted.
    static std::vector<unsigned char> buffer(64u << 20, 1);
    static volatile unsigned sink = 0;
    unsigned sum = 0;
    for (size_t i = 0; i < buffer.size(); i += 64) {
        buffer[i] = static_cast<unsigned char>(buffer[i] + 1);
        sum += buffer[i];
    }
    sink = sink + sum;
}

qint64 heapInUse() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    const struct mallinfo2 m = mallinfo2();
    return static_cast<qint64>(m.uordblks + m.hblkhd);
#else
    return 0;
#endif
}

qint64 peakResident() {
#if defined(__unix__)
    struct rusage u {};
    if (getrusage(RUSAGE_SELF, &u) != 0) return 0;
    return static_cast<qint64>(u.ru_maxrss) * 1024;  // kilobytes on Linux
#else
    return 0;
#endif
}

void check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "falhou: %s\n", what);
    std::exit(1);
}

int sizeFactor(int argc, char** argv) {
    if (argc < 2) return 1;
    char* end = nullptr;
    const long f = std::strtol(argv[1], &end, 10);
    // With end at argv[1] no digits were read; a character left at end rejects input such as 10x.
    if (argc > 2 || end == argv[1] || *end != '\0' || f < 1 || f > 1000) {
        std::fprintf(stderr, "uso: %s [fator de tamanho, de 1 a 1000]\n", argv[0]);
        std::exit(64);
    }
    return static_cast<int>(f);
}

double nLogNGrowth(double n, double factor) {
    // n must be above 1, since log(1) is 0; n = 1000 with factor 10 gives 10 · 4 / 3, about 13.3.
    return factor * std::log(n * factor) / std::log(n);
}

}  // namespace zefra::test
