#!/usr/bin/env bash
# run_window_script.sh WHALE SCRIPT PICTURE... [-- OPTION...]
# Runs one automation script in a window (SDL's offscreen driver, asked for by name, so no
# display is needed) on a fresh data folder, with the game's further OPTIONs, and checks that it
# passed and left every PICTURE, a PNG file, in the data folder.
set -u
whale="$1" script="$2"
shift 2
pictures=() options=()
while (($#)) && [[ "$1" != "--" ]]; do
  pictures+=("$1")
  shift
done
(($#)) && shift && options=("$@")
source "$(dirname "${BASH_SOURCE[0]}")/window_run.sh"
run_in_window "$whale" "$script" 120 "${options[@]}"
for picture in "${pictures[@]}"; do
  signature="$(head -c 8 "$dir/$picture" 2>/dev/null | od -An -tx1 | tr -d ' \n')"
  if [[ "$signature" != "89504e470d0a1a0a" ]]; then
    printf 'no PNG picture %s in the data folder, which holds: %s\noutput:\n%s\n' \
      "$picture" "$(ls -A "$dir" | tr '\n' ' ')" "$out"
    exit 1
  fi
done
exit 0
