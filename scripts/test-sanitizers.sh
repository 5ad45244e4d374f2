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
if "$root/test.sh" "$@"; then
    exit 0
fi
# LeakSanitizer's own tracer now and then crashes while it stops a process's
# threads at exit ("LeakSanitizer has encountered a fatal error", seen with the
# Firebird client's threads, after the test itself passed). That is no finding
# about our code: when it is the only report, the failed tests run once more.
# Any sanitizer finding fails at once.
log="$ZEFRA_BUILD_DIR/Testing/Temporary/LastTest.log"
if grep -q "LeakSanitizer has encountered a fatal error" "$log" &&
    ! grep -qE "ERROR: (Address|Leak|UndefinedBehavior)Sanitizer|runtime error:" "$log"; then
    echo "O rastreador do LeakSanitizer falhou ao fim de um teste; repetindo os testes que falharam."
    exec "$root/test.sh" --rerun-failed "$@"
fi
exit 1
