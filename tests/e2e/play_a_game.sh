#!/usr/bin/env bash
# The real program under Xvfb, played with real key events: a new player's first start shows the
# help beside the game without taking its keys; the keyboard opens the game menu and
# starts a game, the cursor moves and a block is thrown; the picture on the screen shows the cursor
# column and the landed block; the menu stops the game and quits, and the settings file is written.
#   play_a_game.sh PROGRAM
set -euo pipefail

if [ "${1:-}" != "--inside" ]; then
  program=$(readlink -f "$1")
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  # A copy of the program in a folder of its own keeps its settings file apart from other runs;
  # so do a runtime folder (the lock against a second copy) and a home of its own.
  mkdir -p "$work/program" "$work/runtime" "$work/home/.config"
  chmod 700 "$work/runtime"
  cp "$program" "$work/program/"
  cp -r "$(dirname "$program")/WAVE" "$work/program/"
  # Every wait inside is for a condition; this bound only stops a run that hangs for good.
  timeout 600 xvfb-run -a -s "-screen 0 640x480x24" bash "$0" --inside "$work"
  exit 0
fi

work=$2
cd "$work"
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
export SDL_AUDIODRIVER=dummy
unset QT_QPA_PLATFORM

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Waits until the command succeeds, polling; a busy machine may take long, so the bound is generous.
wait_for() {
  local deadline=$((SECONDS + 120))
  until "$@"; do
    ((SECONDS < deadline)) || fail "timed out waiting for: $*"
    sleep 0.1
  done
}

"$work/program/morvandelsik" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

wid=$(timeout 120 xdotool search --sync --onlyvisible --name '^Morvandelsik$' | head -1)
[ -n "$wid" ] || fail "the window did not show"
eval "$(xdotool getwindowgeometry --shell "$wid")"
[ "$WIDTH" -eq 161 ] || fail "window width $WIDTH"
# The client area, 161 x 331, lies under the menu bar.
left=$X
top=$((Y + HEIGHT - 331))
xdotool windowfocus --sync "$wid"
has_focus() { [ "$(xdotool getwindowfocus)" = "$wid" ]; }
wait_for has_focus

# A new player is greeted with the help, beside the game; the keys stay with the game.
help_shown() { xdotool search --onlyvisible --name '^How to play Morvandelsik$' >/dev/null; }
wait_for help_shown
has_focus || fail "the help took the focus from the game"

# The open menu is a window of its own, beside the game's and the help's (the well view has a
# window inside it).
windows() { xdotool search --maxdepth 1 --onlyvisible --class morvandelsik | wc -l; }
resting=$(windows)
menu_open() { [ "$(windows)" -gt "$resting" ]; }
menu_closed() { [ "$(windows)" -le "$resting" ]; }

# Opens the game menu with its access key, then chooses an item by its own.
menu() {
  xdotool key alt+g
  wait_for menu_open
  xdotool key "$1"
  wait_for menu_closed
}

# The client area as text, one pixel a line: "x,y: (r,g,b) ...".
capture() {
  import -window root -crop "161x331+$left+$top" +repage "$1.png"
  import -window root -crop "161x331+$left+$top" +repage "$1.txt"
}

# How many of the 441 pixels of the well cell at column $2, row $3 (row 1 at the bottom) of
# capture $1 are not black: a block fills its cell, the cursor only a few of them.
cell() {
  local x0=$((7 + 21 * $2 - 21)) y0=$((58 + 210 - 21 * $3))
  awk -F'[,:() ]+' -v x0="$x0" -v y0="$y0" '
    /^#/ { next }
    $1 >= x0 && $1 < x0 + 21 && $2 >= y0 && $2 < y0 + 21 && $3 + $4 + $5 > 0 { n++ }
    END { print n + 0 }' "$1.txt"
}
is_block() { [ "$(cell "$@")" -gt 300 ]; }
# Whether the bottom row of the well in capture $1 holds no coloured pixel (only greys and black).
grey_bottom_row() {
  awk -F'[,:() ]+' '
    /^#/ { next }
    $1 >= 7 && $1 < 7 + 147 && $2 >= 247 && $2 < 268 && ($3 != $4 || $4 != $5) { n++ }
    END { exit n > 0 }' "$1.txt"
}
is_cursor() {
  local n
  n=$(cell "$@")
  [ "$n" -gt 0 ] && [ "$n" -le 300 ]
}
# Takes capture $1, then runs the check that follows on it.
shows() {
  capture "$1"
  shift
  "$@"
}

# The bottom row holds exactly one block, and the cursor stands in column 3 on the first free cell
# (an arrow block may have pushed the block along the row).
one_block_landed() {
  local landed=0 c
  for c in 1 2 3 4 5 6 7; do
    is_block "$1" "$c" 1 && landed=$((landed + 1))
  done
  [ "$landed" -eq 1 ] || return 1
  if is_block "$1" 3 1; then cursor_row=2; else cursor_row=1; fi
  is_cursor "$1" 3 "$cursor_row"
}

capture idle
[ "$(cell idle 4 1)" -eq 0 ] || fail "the well is not empty before the game"

menu s                # Game, Start
wait_for shows started is_cursor started 4 1
xdotool key Left      # the cursor goes from column 4 to column 3
wait_for shows moved is_cursor moved 3 1
xdotool key space     # the first block is thrown into column 3
wait_for shows landed one_block_landed landed
# A block pushed by an arrow comes to rest: then the rest of the well is black.
rest_is_black() {
  local c r
  for c in 1 2 3 4 5 6 7; do
    for r in 2 3 4 5 6 7 8 9 10; do
      [ "$c" -eq 3 ] && [ "$r" -eq "$cursor_row" ] && continue
      [ "$(cell "$1" "$c" "$r")" -eq 0 ] || return 1
    done
  done
}
at_rest() { one_block_landed "$1" && rest_is_black "$1"; }
wait_for shows playing at_rest playing

grey_bottom_row playing && fail "no coloured block in the bottom row"
menu q                # Game, Stop: the stack greys and breaks
wait_for shows stopped grey_bottom_row stopped

menu x                # Game, Quit
ended() { ! kill -0 "$pid" 2>/dev/null; }
wait_for ended
wait "$pid" || fail "the program ended with status $?"

ini=$work/program/Morvandelsik.ini
[ -f "$ini" ] || fail "no settings file"
grep -q '^SE=1' "$ini" || fail "no sound switch in the settings file"
grep -q '^HISCORE=' "$ini" || fail "no best score in the settings file"
echo "e2e: passed"
