#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang into build-fuzz/ and runs
# each for the given number of seconds (default 60), seeded from the test
# fixtures. New inputs land in build-fuzz/corpus/; a crash stops the run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
build="${ZEFRA_FUZZ_DIR:-$root/build-fuzz}"
shared="$root/../shared/fixtures"

if [ ! -f "$build/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --parallel "$(nproc)"

run() {
    local target="$1" dict="$2"
    shift 2
    mkdir -p "$build/corpus/$target" "$build/artifacts/$target"
    local seeds=()
    for d in "$@"; do [ -d "$d" ] && seeds+=("$d"); done
    echo "== $target: $seconds s"
    "$build/$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
        -dict="$root/fuzz/$dict" -artifact_prefix="$build/artifacts/$target/" \
        -print_final_stats=1 "$build/corpus/$target" "${seeds[@]}"
}

run fuzz_layout_texto etq.dict "$root/tests/fixtures/labels"
run fuzz_nfe_xml nfe.dict "$root/tests/fixtures/nfe" "$shared/nfe"
run fuzz_xlsx fuzz_xlsx.dict "$root/fuzz/corpus/fuzz_xlsx"
run fuzz_coletor coletor.dict "$root/fuzz/seeds/coletor"
run fuzz_report_file fr3.dict "$root/tests/fixtures/report"
