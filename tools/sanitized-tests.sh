#!/usr/bin/env bash
# tools/sanitized-tests.sh BINARY...: builds the named unit-test binaries in the clang build with
# the address and undefined-behaviour sanitizers (tools/sanitize-build.sh, $WHALE_SANITIZE_BUILD_DIR,
# default build/fuzz) and runs every test case of theirs there, each in a process of its own as
# ctest runs them. A sanitizer's report fails the case it came from. Exits 0 when all passed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${WHALE_SANITIZE_BUILD_DIR:-$root/build/fuzz}"
(($# > 0)) || { echo "usage: tools/sanitized-tests.sh BINARY..." >&2; exit 2; }
"$root/tools/sanitize-build.sh" "$@"
jobs="${WHALE_JOBS:-$(nproc 2>/dev/null || echo 2)}"
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
# The unit tests' cases are named after their suites (capitalised); the scripted runs of the game
# (automation.*, reliability.*) are left to the soak, which plays the sanitized game itself.
exec ctest --test-dir "$build" -E '^[a-z]' -j "$jobs" --output-on-failure --timeout 600
