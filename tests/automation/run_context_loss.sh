#!/usr/bin/env bash
# run_context_loss.sh WHALE PICTURE_DIFF SCRIPT [OPTION...]
# Runs the context-loss script in a window (SDL's offscreen driver) on a fresh data folder and
# checks that it passed, that each picture taken after a loss matches the one taken just before
# it within 2/255 per channel, and that twenty losses in a row leave the resident memory within
# a few megabytes of where it was after the first. OPTIONs go to the game.
set -u
whale="$1" diff="$2" script="$3"
source "$(dirname "${BASH_SOURCE[0]}")/window_run.sh"
run_in_window "$whale" "$script" 300 "${@:4}"
failed=0
for pair in menu-before:menu-after level-before:level-after level-before:level-after-20; do
  "$diff" "$dir/${pair%%:*}.png" "$dir/${pair##*:}.png" 2 || failed=1
done
mapfile -t memory < <(sed -n 's/^resident memory: \([0-9]*\) kB$/\1/p' <<<"$out")
if ((${#memory[@]} != 2)); then
  printf 'expected two resident memory lines; output:\n%s\n' "$out"
  exit 1
fi
growth=$((memory[1] - memory[0]))
printf 'resident memory after the first loss %s kB, after the twentieth %s kB\n' \
  "${memory[0]}" "${memory[1]}"
# A leak of the GPU copies (meshes, textures, the atlas) would be megabytes per loss.
if ((growth > 4096)); then
  printf 'twenty losses left %s kB more resident memory than one\n' "$growth"
  failed=1
fi
exit "$failed"
