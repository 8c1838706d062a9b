#!/usr/bin/env bash
# Shared by run.sh and test.sh: installs the Debian packages that are missing, then configures and
# builds incrementally into build/ (or $WHALE_BUILD_DIR). This is the development build: warnings
# are errors (WHALE_WERROR); a user's plain CMake build leaves that off. $WHALE_JOBS caps the
# parallel jobs (default: every processor).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${WHALE_BUILD_DIR:-$root/build}"

missing=()
while read -r pkg; do
  [[ -z "$pkg" || "$pkg" == \#* ]] && continue
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done <"$root/tools/packages.txt"

if ((${#missing[@]})); then
  echo "whale: installing missing packages: ${missing[*]}"
  if [[ $(id -u) -eq 0 ]]; then
    apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
  elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    sudo apt-get update -q && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
  else
    echo "whale: cannot install packages (not root, no sudo). Please install: ${missing[*]}" >&2
    exit 1
  fi
fi

jobs="${WHALE_JOBS:-$(nproc 2>/dev/null || echo 2)}"
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="${WHALE_BUILD_TYPE:-RelWithDebInfo}" \
    -DWHALE_WERROR=ON ${WHALE_CMAKE_ARGS:-}
elif ! grep -q '^WHALE_WERROR:' "$build/CMakeCache.txt"; then
  # A build folder configured before warnings as errors became an option keeps them on.
  cmake -S "$root" -B "$build" -DWHALE_WERROR=ON
fi
cmake --build "$build" -j "$jobs"
