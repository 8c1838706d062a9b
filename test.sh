#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/tools/setup.sh"
cd "${WHALE_BUILD_DIR:-$root/build}"
ctest --output-on-failure -j "${WHALE_JOBS:-$(nproc 2>/dev/null || echo 2)}" "$@"
