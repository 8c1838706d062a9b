#!/usr/bin/env bash
# run_script.sh WHALE EXPECTED_EXIT SCRIPT [TEXT_THAT_MUST_BE_PRINTED [WHALE_OPTION...]]
# Runs one automation script headless on a fresh data folder and checks its exit code (and,
# when given and not empty, that the output names the expected failure). Options after the text
# go to the game (--device NAME). A script refused with exit 2 must not have run at all: its data
# folder stays empty. Files in a folder beside the script named after it (level.data/ for
# level.txt) are copied into the data folder first: settings files the run should start with.
set -u
whale="$1" expected="$2" script="$3" pattern="${4:-}"
shift $(($# < 4 ? $# : 4))
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
seed="${script%.txt}.data"
[[ -d "$seed" ]] && cp -R "$seed"/. "$dir"/
# Numbers are written the way of the player's locale: English unless a test asks for another.
export SDL_PREFERRED_LOCALES="${SDL_PREFERRED_LOCALES:-en_US}"
out="$("$whale" --headless --data "$dir" --script "$script" "$@" 2>&1)"
code=$?
if [[ "$code" != "$expected" ]]; then
  printf 'exit code %s, expected %s; output:\n%s\n' "$code" "$expected" "$out"
  exit 1
fi
if [[ "$expected" == 2 && -n "$(ls -A "$dir")" ]]; then
  printf 'a refused script left files behind: %s\n' "$(ls -A "$dir")"
  exit 1
fi
if [[ -n "$pattern" ]] && ! grep -qF -- "$pattern" <<<"$out"; then
  printf 'output lacks "%s":\n%s\n' "$pattern" "$out"
  exit 1
fi
exit 0
