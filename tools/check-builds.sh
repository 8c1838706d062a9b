#!/usr/bin/env bash
# Builds the game with GCC and with clang in Debug, Release and RelWithDebInfo, warnings as errors,
# each in its own folder (build-check/<compiler>-<type>), and runs every test in each. Prints one
# line per build and exits non-zero when any failed. Needs clang (apt-get install clang) besides
# the packages ./test.sh installs. Arguments pick a subset, e.g. gcc-Release clang-Debug.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${WHALE_CHECK_DIR:-$root/build-check}"
jobs="${WHALE_JOBS:-$(nproc 2>/dev/null || echo 2)}"

builds=("$@")
if ((${#builds[@]} == 0)); then
  for cc in gcc clang; do
    for type in Debug Release RelWithDebInfo; do builds+=("$cc-$type"); done
  done
fi

failed=0
summary=()
for build in "${builds[@]}"; do
  cc="${build%%-*}"
  type="${build#*-}"
  case "$cc" in
    gcc) compilers=(-DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++) ;;
    clang) compilers=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++) ;;
    *) echo "check-builds: unknown compiler in '$build' (gcc or clang)" >&2; exit 2 ;;
  esac
  dir="$out/$build"
  log="$out/$build.log"
  mkdir -p "$out"
  echo "== $build (log: $log)"
  result="passed"
  if ! cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE="$type" -DWHALE_WERROR=ON "${compilers[@]}" \
         >"$log" 2>&1; then
    result="configure failed"
  elif ! cmake --build "$dir" -j "$jobs" >>"$log" 2>&1; then
    result="build failed"
  elif ! (cd "$dir" && ctest --output-on-failure -j "$jobs") >>"$log" 2>&1; then
    result="tests failed"
  fi
  [[ "$result" == passed ]] || failed=1
  summary+=("$build: $result")
  echo "   $result"
done

echo
printf '%s\n' "${summary[@]}"
exit "$failed"
