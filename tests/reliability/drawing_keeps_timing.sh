#!/usr/bin/env bash
# drawing_keeps_timing.sh WHALE: what is drawn does not change how the game runs. The same script
# and seed give the same scene hashes frame for frame headless (nothing drawn) and in a window
# (SDL's offscreen driver), where the main menu's scenery is drawn at half the rate and the
# level list not at all while it stands still; so every tween, swimming fish and timed switch
# keeps its time whichever frames are drawn.
set -u
whale="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
# WINDOW lines are checks only a window can make (headless, nothing is drawn).
cat >"$dir/body.txt" <<'SCRIPT'
until scene MainMenu 5
hash
# The panel glides in from 1 s; the whale starts to float at 5.25 s; the play button wiggles.
wait 1.3
hash
wait 4.5
hash
WINDOW expect drawn 30 60
tap SettingsClicked
wait 0.4
hash
wait 1.5
hash
tap PlayClicked
until scene ModeSelectionScene 4
tap ChallengesClicked
until scene SelectionScene 4
tap PlayClicked
until scene LevelSelection 4
until active RateDialog 1
hash
wait 0.8
tap NotNowClicked
# The dialog slides out; then the list stands still.
wait 2
WINDOW expect drawn 0 30
hash
quit
SCRIPT
grep -v '^WINDOW ' "$dir/body.txt" >"$dir/headless.txt"
sed 's/^WINDOW //' "$dir/body.txt" >"$dir/window.txt"

"$whale" --headless --data "$dir/h" --script "$dir/headless.txt" --seed 5 >"$dir/out.h" 2>&1
code_h=$?
SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null timeout 120 \
  "$whale" --window 1280x720 --data "$dir/w" --script "$dir/window.txt" --seed 5 >"$dir/out.w" 2>&1
code_w=$?
if [[ $code_h != 0 || $code_w != 0 ]]; then
  printf 'exit codes %s (headless) and %s (window), expected 0; output:\n' "$code_h" "$code_w"
  grep -v '^info' "$dir/out.h" "$dir/out.w" | head -40
  exit 1
fi
hashes="$(grep -c '^hash ' "$dir/out.h")"
if [[ $hashes != 7 ]]; then
  printf 'expected 7 hash lines, found %s\n' "$hashes"
  exit 1
fi
if ! diff <(grep '^hash ' "$dir/out.h") <(grep '^hash ' "$dir/out.w"); then
  echo "the window's run (drawn at its own rates) went differently from the headless one"
  exit 1
fi
exit 0
