#!/usr/bin/env bash
# bad_conditions.sh WHALE CASE: the game binary in one bad condition around it says so in one
# clear line and goes on. CASE is one of
#   no_audio_device         a window, but OpenAL finds no output: the game plays silent
#   missing_assets_folder   no StreamingAssets next to the game: the preview says which picture
#   unreadable_assets_folder  a file in the folder's place: the same
#   missing_frame_picture   one picture of the preview gone: that one is named, the rest play
#   corrupt_settings_database  garbage as prefs.db: moved aside, the game starts from defaults
#   garbage_settings_files  garbage in ads.cfg and links.cfg: defaults, the files left alone
#   read_only_data_folder   settings are played from and changes kept in memory
#   full_data_folder        the same, and no settings file is left half written
# The data folder is made read-only or full on a small tmpfs where this may mount one (root);
# otherwise read-only by its permissions (not as root: root writes anyway) and full by a file
# size limit (ulimit -f, with SIGXFSZ ignored so that writes fail instead of killing the game).
# Exits 77 (skipped) when the case cannot be set up on this machine.
set -u
whale="$1" case="$2"
dir="$(mktemp -d)"
mounted=""
cleanup() {
  [[ -n "$mounted" ]] && umount "$mounted" 2>/dev/null
  chmod -R u+w "$dir" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
data="$dir/data"
mkdir -p "$data"

fail() {
  printf '%s: %s\noutput:\n%s\n' "$case" "$1" "$out"
  exit 1
}
# run EXPECTED_EXIT SCRIPT_TEXT [ENV...]: runs the game headless on the data folder.
run() {
  local expected="$1" text="$2"
  shift 2
  printf '%s\n' "$text" >"$dir/script.txt"
  out="$(env "$@" timeout 120 "$game" --headless --data "$data" --script "$dir/script.txt" 2>&1)"
  local code=$?
  [[ $code == "$expected" ]] || fail "exit code $code, expected $expected"
}
expect_line() {
  grep -qF -- "$1" <<<"$out" || fail "no line saying \"$1\""
}
# A copy of the game in a folder of its own, for cases about what lies next to it.
game="$whale"
own_copy() {
  mkdir -p "$dir/game"
  cp "$whale" "$dir/game/whale"
  game="$dir/game/whale"
}
# The boot scene, the main menu, then the mode selection, where the free-mode preview plays. Its
# pictures are read on a thread of their own, in real time, while a headless run races through
# its frames: a minute of game time gives the reader a moment.
to_mode_selection='until scene MainMenu 10
wait 2
tap PlayClicked
until scene ModeSelectionScene 10
wait 60
expect scene ModeSelectionScene'
# A small tmpfs at $data when the system lets this script mount one.
small_tmpfs() {
  [[ $(id -u) == 0 ]] && mount -t tmpfs -o "size=$1" tmpfs "$data" 2>/dev/null && mounted="$data"
}

case "$case" in
  no_audio_device)
    out="$(SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=no-such-driver \
      timeout 60 "$whale" --window 320x180 --data "$data" --frames 30 2>&1)"
    code=$?
    [[ $code == 0 ]] || fail "exit code $code, expected 0"
    expect_line "no audio device: running silent"
    ;;
  missing_assets_folder | unreadable_assets_folder)
    own_copy
    [[ $case == unreadable_assets_folder ]] && echo "not a folder" >"$dir/game/StreamingAssets"
    run 0 "$to_mode_selection"
    expect_line "StreamingAssets/FreeMode/frame1.png' could not be read"
    ;;
  missing_frame_picture)
    own_copy
    cp -R "$(dirname "$whale")/StreamingAssets" "$dir/game/" || exit 77
    rm "$dir/game/StreamingAssets/FreeMode/frame3.png"
    run 0 "$to_mode_selection"
    expect_line "FreeMode/frame3.png' could not be read: No such file or directory"
    grep -q "frame[124]\.png' could not be read" <<<"$out" && fail "other pictures were refused"
    ;;
  corrupt_settings_database)
    head -c 20000 /dev/urandom >"$data/prefs.db"
    run 0 'expect pref Coins 0
set pref Coins 30
expect pref Coins 30'
    expect_line "moved it to"
    expect_line "starting from defaults"
    compgen -G "$data/prefs.db.corrupt-*" >/dev/null || fail "the bad file was not kept aside"
    run 0 'expect pref Coins 30'
    ;;
  garbage_settings_files)
    head -c 3000 /dev/urandom >"$data/ads.cfg"
    printf 'promoted1.package\n\x1b[2J = x\n=\n%s\n' "$(head -c 500 /dev/urandom | tr -d '\0')" \
      >"$data/links.cfg"
    sums="$(cksum "$data/ads.cfg" "$data/links.cfg")"
    run 0 "$to_mode_selection"
    expect_line "settings file $data/ads.cfg: "
    expect_line "settings file $data/links.cfg: "
    [[ "$(cksum "$data/ads.cfg" "$data/links.cfg")" == "$sums" ]] || fail "the files were changed"
    ;;
  read_only_data_folder)
    if small_tmpfs 1m; then
      run 0 'set pref Coins 42'
      mount -o remount,ro "$data" || exit 77
    else
      [[ $(id -u) == 0 ]] && exit 77
      run 0 'set pref Coins 42'
      chmod a-w "$data" "$data"/*
    fi
    run 0 'expect pref Coins 42
set pref Coins 50
expect pref Coins 50'
    expect_line "cannot be written"
    expect_line "its settings are loaded, and changes are kept in memory for this run"
    run 0 'expect pref Coins 42'
    ;;
  full_data_folder)
    limit=()
    small_tmpfs 256k || limit=(1)  # KiB: the settings file may be read, nothing may grow past it
    run 0 'set pref Coins 42'
    ((${#limit[@]})) || dd if=/dev/zero of="$data/filler" bs=4k 2>/dev/null
    rm -f "$data/ads.cfg" "$data/links.cfg"
    printf '%s\n' 'expect pref Coins 42
set pref Coins 50
expect pref Coins 50
until scene MainMenu 10
wait 1' >"$dir/script.txt"
    if ((${#limit[@]})); then
      out="$(bash -c 'trap "" XFSZ; ulimit -f "$1"; shift; exec "$@"' _ "${limit[0]}" \
        timeout 120 "$game" --headless --data "$data" --script "$dir/script.txt" 2>&1)"
    else
      out="$(timeout 120 "$game" --headless --data "$data" --script "$dir/script.txt" 2>&1)"
    fi
    code=$?
    [[ $code == 0 ]] || fail "exit code $code, expected 0"
    expect_line "cannot be written"
    expect_line "its settings are loaded, and changes are kept in memory for this run"
    expect_line "settings file $data/ads.cfg: cannot be written; the defaults stay in use"
    [[ -e "$data/ads.cfg" ]] && fail "the ads settings file was left half written"
    rm -f "$data/filler"
    run 0 'expect pref Coins 42'
    ;;
  *)
    echo "bad_conditions.sh: unknown case '$case'" >&2
    exit 2
    ;;
esac
exit 0
