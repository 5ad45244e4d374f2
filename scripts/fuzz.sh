#!/usr/bin/env bash
# Builds every libFuzzer target of fuzz/ with clang (libFuzzer, ASan, UBSan)
# into build-fuzz/ and runs each for the given number of seconds (default 60)
# on its committed seeds fuzz/corpus/<target>/, with its dictionary
# fuzz/<target>.dict when it has one. New inputs land in
# build-fuzz/corpus/<target>/ (the committed seeds are never touched); a crash
# stops the run and leaves its input in build-fuzz/artifacts/<target>/.
#   scripts/fuzz.sh [seconds] [target...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
[ $# -gt 0 ] && shift
build="${ZEFRA_FUZZ_DIR:-$root/build-fuzz}"

if [ ! -f "$build/build.ninja" ]; then
    flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DZEFRA_BUILD_FUZZ=ON -DZEFRA_BUILD_TESTS=OFF -DZEFRA_BUILD_BENCH=OFF \
        "-DCMAKE_CXX_FLAGS=$flags" "-DCMAKE_C_FLAGS=$flags" \
        "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined"
fi
jobs="$(nproc)"
free_gib=$(awk '/^MemAvailable:/ {print int($2 / 1048576)}' /proc/meminfo)
[ "$free_gib" -ge 2 ] && [ $((free_gib / 2)) -lt "$jobs" ] && jobs=$((free_gib / 2))
cmake --build "$build" --target zefra_fuzz_targets --parallel "$jobs"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for f in "$root"/fuzz/fuzz_*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi

export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-suppressions.txt:print_suppressions=0"
for target in "${targets[@]}"; do
    seeds="$root/fuzz/corpus/$target"
    [ -d "$seeds" ] || { echo "$target: sem sementes em $seeds"; exit 1; }
    mkdir -p "$build/corpus/$target" "$build/artifacts/$target"
    options=(-max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1
             -artifact_prefix="$build/artifacts/$target/")
    [ -f "$root/fuzz/$target.dict" ] && options+=(-dict="$root/fuzz/$target.dict")
    echo "== $target: $seconds s on $(find "$seeds" -type f | wc -l) seeds"
    "$build/fuzz/$target" "${options[@]}" "$build/corpus/$target" "$seeds"
done
