#!/usr/bin/env bash
# no_display.sh WHALE: without a display and without --headless the game says so and exits with
# code 1 rather than running where nobody sees it; SDL's offscreen driver still draws when a run
# asks for it by name.
set -u
whale="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

# A machine with a DRM device may open a real screen without X or Wayland: nothing to show there.
if compgen -G "/dev/dri/card*" >/dev/null; then
  echo "a DRM device is present, so a display may exist without X or Wayland"
  exit 77
fi

out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 "$whale" --data "$dir" \
  --frames 30 2>&1)"
code=$?
if [[ $code != 1 ]] || ! grep -q "no display found" <<<"$out"; then
  printf 'without a display: exit code %s, expected 1 and "no display found"; output:\n%s\n' \
    "$code" "$out"
  exit 1
fi

out="$(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen timeout 60 "$whale" \
  --data "$dir" --frames 3 2>&1)"
code=$?
if [[ $code != 0 ]]; then
  printf 'with SDL_VIDEODRIVER=offscreen: exit code %s, expected 0; output:\n%s\n' "$code" "$out"
  exit 1
fi
exit 0
