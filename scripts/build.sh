#!/usr/bin/env bash
# Configures (once) and builds into build/ (or $ZEFRA_BUILD_DIR).
# ZEFRA_SANITIZE=1 makes an AddressSanitizer + UndefinedBehaviorSanitizer build
# of the program and the tests (no benchmarks), for scripts/test-sanitizers.sh.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ZEFRA_BUILD_DIR:-$root/build}"
if [ ! -f "$build/build.ninja" ]; then
    extra=()
    if [ "${ZEFRA_SANITIZE:-0}" = 1 ]; then
        flags="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer"
        extra=(-DCMAKE_BUILD_TYPE=Debug -DZEFRA_BUILD_BENCH=OFF
               "-DCMAKE_CXX_FLAGS=$flags -O1" "-DCMAKE_C_FLAGS=$flags -O1"
               "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined")
    else
        extra=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
    fi
    cmake -S "$root" -B "$build" -G Ninja "${extra[@]}"
fi
jobs="$(nproc)"
if [ "${ZEFRA_SANITIZE:-0}" = 1 ]; then
    # An instrumented test file can take 2 GiB to compile: no more jobs than
    # the free memory holds.
    free_gib=$(awk '/^MemAvailable:/ {print int($2 / 1048576)}' /proc/meminfo)
    [ "$free_gib" -ge 2 ] && [ $((free_gib / 2)) -lt "$jobs" ] && jobs=$((free_gib / 2))
fi
cmake --build "$build" --parallel "$jobs"
