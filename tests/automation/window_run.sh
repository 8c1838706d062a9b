# Sourced by the harnesses that run a script in a window. run_in_window WHALE SCRIPT [SECONDS
# [OPTION...]] runs the script in a 640 x 360 window (SDL's offscreen driver, asked for by name, so
# no display is needed) on a fresh data folder, $dir, removed when the harness ends, with the
# game's further OPTIONs, and leaves what it printed in $out; the harness fails at once when the
# script did not pass within SECONDS (default 120).
run_in_window() {
  dir="$(mktemp -d)"
  trap 'rm -rf "$dir"' EXIT
  out="$(SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null \
    timeout "${3:-120}" "$1" --window 640x360 --data "$dir" --script "$2" "${@:4}" 2>&1)"
  local code=$?
  if [[ "$code" != 0 ]]; then
    printf 'exit code %s, expected 0; output:\n%s\n' "$code" "$out"
    exit 1
  fi
}
