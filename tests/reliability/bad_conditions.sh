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
#   fifo_settings_database  a FIFO as prefs.db: moved aside at once, no frozen start-up
#   fifo_frame_picture      a FIFO as a frame picture: refused, the run still ends
#   symlinked_temporary_file  symlinks at the settings files' old temporary names: never
#                           followed, the files they point to stay as they were
#   full_disk_with_captures captures on a full data folder: each one whole or none, one line,
#                           and the stored progress stays
#   no_link_opener          no program to open links with: tapping a link says so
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
# The boot scene, the main menu, then the mode selection, where the free-mode preview plays and
# reads its pictures one after another (headless, each frame waits for the reader): a minute of
# game time reaches the last of them.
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
# window_run SCRIPT_TEXT [COMMAND_PREFIX...]: the game in SDL's offscreen window, no display
# needed; the output in $out, the exit code in $code.
window_run() {
  printf '%s\n' "$1" >"$dir/script.txt"
  shift
  out="$("$@" "$(command -v env)" SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1 \
    ALSOFT_DRIVERS=null "$(command -v timeout)" 120 "$game" --window 640x360 --data "$data" \
    --script "$dir/script.txt" 2>&1)"
  code=$?
}
# Whether the file ends with a PNG's end chunk: a picture cut off by a full disk does not.
whole_png() {
  [[ "$(tail -c 12 "$1" | od -An -tx1 | tr -d ' \n')" == "0000000049454e44ae426082" ]]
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
  fifo_settings_database)
    # Opening a FIFO waits for a writer: the game would freeze before its first frame.
    mkfifo "$data/prefs.db"
    run 0 'expect pref Coins 0
set pref Coins 30
expect pref Coins 30'
    expect_line "a FIFO, a device or a socket is in its place"
    expect_line "starting from defaults"
    compgen -G "$data/prefs.db.corrupt-*" >/dev/null || fail "the FIFO was not moved aside"
    run 0 'expect pref Coins 30'
    ;;
  fifo_frame_picture)
    # The picture reader would wait on it for good, and the end of the run with it.
    own_copy
    cp -R "$(dirname "$whale")/StreamingAssets" "$dir/game/" || exit 77
    rm "$dir/game/StreamingAssets/FreeMode/frame3.png"
    mkfifo "$dir/game/StreamingAssets/FreeMode/frame3.png"
    run 0 "$to_mode_selection"
    expect_line "FreeMode/frame3.png' could not be read: it is not a regular file"
    ;;
  symlinked_temporary_file)
    # Where an older version wrote the settings files before renaming them into place.
    printf 'not the game'"'"'s\n' >"$dir/elsewhere.txt"
    chmod 644 "$dir/elsewhere.txt"
    ln -s "$dir/elsewhere.txt" "$data/links.cfg.writing"
    ln -s "$dir/elsewhere.txt" "$data/ads.cfg.writing"
    run 0 'until scene MainMenu 10
frames 2'
    [[ "$(cat "$dir/elsewhere.txt")" == "not the game's" ]] || fail "the linked file was written"
    [[ "$(stat -c %a "$dir/elsewhere.txt")" == 644 ]] || fail "the linked file's mode changed"
    for f in links.cfg ads.cfg; do
      [[ -f "$data/$f" && ! -L "$data/$f" ]] || fail "$f was not written as a file of its own"
      [[ "$(stat -c %a "$data/$f")" == 600 ]] || fail "$f is readable by others"
    done
    ;;
  full_disk_with_captures)
    limit=()
    small_tmpfs 1m || limit=(bash -c 'trap "" XFSZ; ulimit -f 48; exec "$@"' _)
    run 0 'set pref Coins 42
until scene MainMenu 10'
    if ((${#limit[@]} == 0)); then
      # Room for the settings to go on a little, none for a picture of the screen.
      free_kb=$(df --output=avail -k "$data" | tail -1)
      dd if=/dev/zero of="$data/filler" bs=1k count=$((free_kb - 40)) 2>/dev/null
    fi
    shots='until scene MainMenu 10
expect pref Coins 42
wait 2'
    for _ in 1 2 3 4 5 6 7 8 9 10; do shots+=$'\nkey p\nframes 3'; done
    window_run "$shots"$'\nwait 1\nquit' "${limit[@]}"
    [[ $code == 0 ]] || fail "exit code $code, expected 0"
    expect_line "screen capture could not be written: $data/Level0-1.png ("
    [[ $(grep -c "screen capture could not be written" <<<"$out") == 1 ]] ||
      fail "not one line for the captures that failed"
    for png in "$data"/*.png; do
      [[ -e "$png" ]] || continue
      whole_png "$png" || fail "$(basename "$png") was left cut off"
    done
    compgen -G "$data/*.writing-*" >/dev/null && fail "a temporary file was left behind"
    rm -f "$data/filler"
    run 0 'expect pref Coins 42'
    ;;
  no_link_opener)
    # SDL would report success once it had started looking for an opener.
    mkdir -p "$dir/empty"
    window_run 'until scene MainMenu 10
wait 2
tap MoreAppsClicked
frames 2
quit' env PATH="$dir/empty"
    [[ $code == 0 ]] || fail "exit code $code, expected 0"
    expect_line "could not open '"
    expect_line "no program to open links with was found"
    ;;
  *)
    echo "bad_conditions.sh: unknown case '$case'" >&2
    exit 2
    ;;
esac
exit 0
