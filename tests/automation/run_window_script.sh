#!/usr/bin/env bash
# run_window_script.sh WHALE SCRIPT PICTURE...
# Runs one automation script in a window (SDL's offscreen driver, asked for by name, so no
# display is needed) on a fresh data folder, and checks that it passed and left every PICTURE,
# a PNG file, in the data folder.
set -u
whale="$1" script="$2"
shift 2
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
out="$(SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null timeout 120 \
  "$whale" --window 640x360 --data "$dir" --script "$script" 2>&1)"
code=$?
if [[ "$code" != 0 ]]; then
  printf 'exit code %s, expected 0; output:\n%s\n' "$code" "$out"
  exit 1
fi
for picture in "$@"; do
  signature="$(head -c 8 "$dir/$picture" 2>/dev/null | od -An -tx1 | tr -d ' \n')"
  if [[ "$signature" != "89504e470d0a1a0a" ]]; then
    printf 'no PNG picture %s in the data folder, which holds: %s\noutput:\n%s\n' \
      "$picture" "$(ls -A "$dir" | tr '\n' ' ')" "$out"
    exit 1
  fi
done
exit 0
