#!/usr/bin/env bash
# tools/durability.sh [KILLS] [SEED]: builds what is missing, then kills the game with SIGKILL
# KILLS times (default 200) while it earns and spends coins, half of them at random moments and
# half at random writes inside the video's reward, the orca's purchase and a level's completion,
# and checks after each kill that no acknowledged write was lost, no reward or purchase was stored
# by halves, every stored value is in range and the settings file passes SQLite's integrity check
# (see tests/reliability/Durability.cpp). Exits 1 on a loss.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${WHALE_BUILD_DIR:-$root/build}"
"$root/tools/setup.sh" >&2
args=(--whale "$build/whale" --shim "$build/tests/reliability/libwhale_kill_at_write.so"
  --kills "${1:-200}")
[[ -n "${2:-}" ]] && args+=(--seed "$2")
exec "$build/tests/reliability/whale_durability" "${args[@]}"
