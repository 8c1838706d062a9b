#!/usr/bin/env bash
# determinism.sh WHALE: the game binary run twice with the same script and seed prints the same
# scene hashes along the way and the same scene tree at the end; another seed changes them (so
# the comparison can fail).
set -u
whale="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
cat >"$dir/play.txt" <<'SCRIPT'
# Free mode: fish are eaten (each bite scatters drops by the seed), coins are credited.
set state levelNum 11
goto Level
frames 2
hash
seekall Fish 3 15
hash
seekall Coin 3 15
hash
frames 30
hash
dump
SCRIPT

run() {
  mkdir -p "$dir/data$1"
  # Only what the script prints is compared: the log names each run's own data folder.
  "$whale" --headless --data "$dir/data$1" --script "$dir/play.txt" --seed "$2" >"$dir/out$1" \
    2>"$dir/err$1"
  local code=$?
  if [[ $code != 0 ]]; then
    printf 'run %s: exit code %s; output:\n' "$1" "$code"
    head -50 "$dir/out$1" "$dir/err$1"
    exit 1
  fi
}
run 1 7
run 2 7
run 3 8

hashes="$(grep -c '^hash ' "$dir/out1")"
if [[ $hashes != 4 ]]; then
  printf 'expected 4 hash lines, found %s:\n' "$hashes"
  head -20 "$dir/out1"
  exit 1
fi
if ! cmp -s "$dir/out1" "$dir/out2"; then
  echo "the same script and seed gave different runs:"
  diff <(grep '^hash ' "$dir/out1") <(grep '^hash ' "$dir/out2")
  diff "$dir/out1" "$dir/out2" | head -20
  exit 1
fi
if [[ "$(grep '^hash ' "$dir/out1")" == "$(grep '^hash ' "$dir/out3")" ]]; then
  echo "seeds 7 and 8 gave the same hashes: the hash does not see the game"
  exit 1
fi
exit 0
