#!/usr/bin/env bash
# tools/fuzz.sh [--build-only | --no-build] [SECONDS] [TARGET...]
# Builds the fuzz targets (tests/fuzz) with clang, libFuzzer and the address and undefined-
# behaviour sanitizers into $WHALE_FUZZ_BUILD_DIR (default build/fuzz, the build that
# tools/sanitize-build.sh makes), then runs each TARGET (default: all) for SECONDS (default 600)
# and prints its executions per second. New inputs go to <fuzz build>/corpus/TARGET; the corpus
# in the tree, tests/fuzz/corpus/TARGET, is only read. An input that crashes is kept in
# <fuzz build>/artifacts/ and fails the run: mend the cause and copy the input into the tree's
# corpus.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${WHALE_FUZZ_BUILD_DIR:-$root/build/fuzz}"
cxx="${CXX:-clang++}"

mode=all
case "${1:-}" in
  --build-only) mode=build; shift ;;
  --no-build) mode=run; shift ;;
esac
seconds="${1:-600}"
(($# > 0)) && shift
targets=("$@")

if [[ $mode != run ]]; then
  WHALE_SANITIZE_BUILD_DIR="$build" CXX="$cxx" "$root/tools/sanitize-build.sh" fuzz_all
fi
[[ $mode == build ]] && exit 0

if ((${#targets[@]} == 0)); then
  for bin in "$build"/tests/fuzz/fuzz_*; do targets+=("${bin##*/fuzz_}"); done
fi
mkdir -p "$build/artifacts"
status=0
for target in "${targets[@]}"; do
  bin="$build/tests/fuzz/fuzz_$target"
  [[ -x "$bin" ]] || { echo "fuzz: no target '$target' in $build" >&2; exit 2; }
  work="$build/corpus/$target"
  log="$build/fuzz_$target.log"
  mkdir -p "$work"
  if "$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$target-" "$work" "$root/tests/fuzz/corpus/$target" \
    >"$log" 2>&1; then
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
    rate="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")"
    inputs="$(find "$work" -type f | wc -l)"
    echo "fuzz $target: ${runs:-?} executions in $seconds s, ${rate:-?} per second;" \
      "$inputs inputs in $work"
  else
    status=1
    echo "fuzz $target: FAILED; the log is $log, the input in $build/artifacts/" >&2
    grep -E "ERROR|SUMMARY|runtime error|==[0-9]+==" "$log" | head -20 >&2 || tail -20 "$log" >&2
  fi
done
exit $status
