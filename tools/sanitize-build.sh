#!/usr/bin/env bash
# tools/sanitize-build.sh TARGET...: configures and builds TARGETs in the clang build with the
# address and undefined-behaviour sanitizers, $WHALE_SANITIZE_BUILD_DIR (default build/fuzz).
# That one build serves the fuzz targets (tests/fuzz, which add libFuzzer's coverage to their
# own sources) and the sanitized game that the soak plays (the game itself without libFuzzer).
# $CXX names the clang++ to use; $WHALE_JOBS caps the parallel jobs (default: processors, at most 8).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${WHALE_SANITIZE_BUILD_DIR:-$root/build/fuzz}"
cxx="${CXX:-clang++}"
[[ "$cxx" == *clang++* ]] || cxx=clang++
cc="${cxx/clang++/clang}"
jobs="${WHALE_JOBS:-$(nproc 2>/dev/null || echo 2)}"
((jobs > 8)) && jobs=8

# Configured every time, so a folder made with other flags is brought to these; unchanged
# settings rebuild nothing.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_C_COMPILER="$cc" -DWHALE_FUZZ=ON -DWHALE_SANITIZE=ON -DWHALE_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS= -DCMAKE_C_FLAGS= >/dev/null
cmake --build "$build" --target "$@" -j "$jobs"
