#!/usr/bin/env bash
# run_scripts.sh WHALE SCRIPT...
# Runs automation scripts one after another, each in a new process of the game, headless on one
# fresh data folder: what one run stores, the next finds. Every run must pass (exit 0).
set -u
whale="$1"
shift
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
for script in "$@"; do
  out="$(timeout 600 "$whale" --headless --data "$dir" --script "$script" 2>&1)"
  code=$?
  if [[ "$code" != 0 ]]; then
    printf '%s: exit code %s, expected 0; output:\n%s\n' "$(basename "$script")" "$code" "$out"
    exit 1
  fi
done
exit 0
