#pragma once

#include <QtGlobal>
#include <functional>

// What the benchmarks measure with, shared so each one reads its figures the
// same way: best-of timings, the heap a piece of work keeps, the process's
// peak memory, and the size factor given on the command line.
namespace zefra::test {

// The calling thread's processor time in milliseconds: what a single-threaded
// piece of work costs, whatever else keeps the machine busy (wall-clock
// time where the system does not tell).
double cpuMs();
// cpuMs of the fastest of `repeat` runs of `work`; `setup` (untimed) runs
// before each one when given.
double bestOfMs(const std::function<void()>& work, int repeat,
                const std::function<void()>& setup = {});

// Fills the processor's caches with other data (walks a 64 MiB buffer), so
// the next timed run reads what it works on from memory at any size: a
// small size is not timed from cache while a large one comes from memory.
void evictCaches();

// Bytes the C heap holds in use now (glibc's count of allocated bytes); 0 on
// a C library that does not tell.
qint64 heapInUse();
// The process's peak resident memory so far, in bytes; 0 where unknown.
qint64 peakResident();

// A benchmark's check of its own results: prints "falhou: <what>" and ends
// the process with status 1 when ok is false.
void check(bool ok, const char* what);

// The size factor of a benchmark: its first argument, a whole number from 1
// to 1000 ("bench_dataset 10"); 1 without one. Prints the usage and exits
// with status 64 on anything else.
int sizeFactor(int argc, char** argv);
// How much n·log n grows from n to factor·n: the most a cost that grows no
// faster than that may grow.
double nLogNGrowth(double n, double factor);

}  // namespace zefra::test
