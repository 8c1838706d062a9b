#!/usr/bin/env bash
# Builds what is missing and runs the game; every argument goes to the game (see README).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/tools/setup.sh" >&2
exec "${WHALE_BUILD_DIR:-$root/build}/whale" "$@"
