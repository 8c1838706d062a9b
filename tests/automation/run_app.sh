#!/usr/bin/env bash
# run_app.sh WHALE EXPECTED_EXIT TEXT_THAT_MUST_BE_PRINTED ARG...
# Runs the game headless on a fresh data folder with the given command line and checks its exit
# code and that its output says why.
set -u
whale="$1" expected="$2" pattern="$3"
shift 3
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
out="$(timeout 60 "$whale" --headless --data "$dir" "$@" 2>&1)"
code=$?
if [[ "$code" != "$expected" ]]; then
  printf 'exit code %s, expected %s; output:\n%s\n' "$code" "$expected" "$out"
  exit 1
fi
if ! grep -qF -- "$pattern" <<<"$out"; then
  printf 'output lacks "%s":\n%s\n' "$pattern" "$out"
  exit 1
fi
exit 0
