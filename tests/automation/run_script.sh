#!/usr/bin/env bash
# run_script.sh WHALE EXPECTED_EXIT SCRIPT [TEXT_THAT_MUST_BE_PRINTED]
# Runs one automation script headless on a fresh settings file and checks its exit code (and,
# when given, that the output names the expected failure).
set -u
whale="$1" expected="$2" script="$3" pattern="${4:-}"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
out="$("$whale" --headless --data "$dir" --script "$script" 2>&1)"
code=$?
if [[ "$code" != "$expected" ]]; then
  printf 'exit code %s, expected %s; output:\n%s\n' "$code" "$expected" "$out"
  exit 1
fi
if [[ -n "$pattern" ]] && ! grep -qF -- "$pattern" <<<"$out"; then
  printf 'output lacks "%s":\n%s\n' "$pattern" "$out"
  exit 1
fi
exit 0
