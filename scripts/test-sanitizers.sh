#!/usr/bin/env bash
# The whole suite once more, from an AddressSanitizer + UndefinedBehaviorSanitizer
# build of its own (build-asan/, leak checking on), with the same servers as
# ./test.sh. Any report ends the process it came from with an error, so the
# test fails. Extra arguments go to ctest.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
export ZEFRA_BUILD_DIR="${ZEFRA_ASAN_DIR:-$root/build-asan}"
export ZEFRA_SANITIZE=1
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# Leaks inside Qt's and the system's own libraries, never in our frames.
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-suppressions.txt:print_suppressions=0"
exec "$root/test.sh" "$@"
