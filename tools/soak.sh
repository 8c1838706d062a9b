#!/usr/bin/env bash
# tools/soak.sh [--no-build] [SECONDS] [SEED]: random play under AddressSanitizer and
# UndefinedBehaviorSanitizer. Builds the sanitized game and its streaming assets
# (tools/sanitize-build.sh) unless told not to, then plays tests/automation/scripts/soak.txt
# headless from the boot scene, its `monkey` playing SECONDS of game time (default 3600) on seed
# SEED (default 1): no crash, no sanitizer report, no leak, every stored value in range, no error
# line the game does not expect, every scene reached. Prints how long it took, the frames per
# second, the result and the scenes reached; exits 0 when the run passed, 1 otherwise.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${WHALE_SANITIZE_BUILD_DIR:-$root/build/fuzz}"
build_first=1
if [[ "${1:-}" == --no-build ]]; then
  build_first=0
  shift
fi
seconds="${1:-3600}"
seed="${2:-1}"
if [[ ! "$seconds" =~ ^[0-9]+$ || ! "$seed" =~ ^[0-9]+$ ]]; then
  echo "usage: tools/soak.sh [--no-build] [SECONDS] [SEED] (whole numbers)" >&2
  exit 2
fi
if ((build_first)); then
  "$root/tools/setup.sh" >&2 || exit 1
  WHALE_SANITIZE_BUILD_DIR="$build" "$root/tools/sanitize-build.sh" whale free_mode_frames >&2 || exit 1
fi
whale="$build/whale"
[[ -x "$whale" ]] || { echo "soak: no sanitized game at $whale" >&2; exit 2; }

dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
sed "s/^monkey .*/monkey $seconds/" "$root/tests/automation/scripts/soak.txt" >"$dir/soak.txt"
mkdir "$dir/data"
# Leaks are reported at exit; a sanitizer's report fails the run whatever the exit code says.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
start=$(date +%s.%N)
"$whale" --headless --data "$dir/data" --seed "$seed" --script "$dir/soak.txt" >"$dir/out" 2>"$dir/err"
code=$?
end=$(date +%s.%N)

wall=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.1f", b - a }')
fps=$(awk -v s="$seconds" -v w="$wall" 'BEGIN { printf "%.0f", (w > 0 ? s * 60 / w : 0) }')
reports="$(grep -E "ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: " "$dir/err" | head -20)"
summary="$(grep '^monkey: ' "$dir/out" | tail -1)"
result=passed
[[ $code != 0 || -n "$reports" ]] && result="FAILED (exit code $code)"
echo "soak: $seconds s of play on seed $seed in $wall s under ASan and UBSan, $fps frames per" \
  "second; $result"
echo "${summary:-soak: the monkey printed no summary}"
if [[ $result != passed ]]; then
  grep -v '^monkey: ' "$dir/out" | head -40
  [[ -n "$reports" ]] && printf '%s\n' "$reports"
  tail -40 "$dir/err"
  exit 1
fi
exit 0
