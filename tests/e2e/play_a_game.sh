#!/usr/bin/env bash
# The real program under Xvfb, played with real key events: a new player's first start shows the
# help beside the game without taking its keys; the keyboard opens the game menu and starts a game, the cursor moves and a block is thrown; the picture on the screen shows the cursor
# moved and a block landed; the menu stops the game and quits, and the settings file is written.
#   play_a_game.sh PROGRAM
set -euo pipefail

source "$(dirname "$0")/lib/x_game.sh"
start_program

# A new player is greeted with the help, beside the game; the keys stay with the game.
help_shown() { xdotool search --onlyvisible --name '^How to play Morvandelsik$' >/dev/null; }
wait_for help_shown
has_focus || fail "the help took the focus from the game"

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

# A block stands in the bottom row of capture $1.
landed() {
  local c
  for c in 1 2 3 4 5 6 7; do
    is_block "$1" "$c" 1 && return 0
  done
  return 1
}
# The cursor stands in column $2 of capture $1, on whatever row blocks have reached.
cursor_in() {
  local r
  for r in 1 2 3 4 5 6 7 8 9 10; do
    is_cursor "$1" "$2" "$r" && return 0
  done
  return 1
}
cursor_left() { cursor_in "$1" 3 || cursor_in "$1" 2 || cursor_in "$1" 1; }

capture idle
[ "$(cell idle 4 1)" -eq 0 ] || fail "the well is not empty before the game"

# The game goes on by itself, throwing the next block when the player waits too long, and on a busy
# machine the pictures come slowly: each step waits for what it leads to, however many blocks have
# fallen by then, and a key held a little long (a step or a throw more) changes none of it.
menu s                # Game, Start
wait_for shows started cursor_in started 4
xdotool key Left      # the cursor leaves column 4
wait_for shows moved cursor_left moved
xdotool key space     # a block is thrown
wait_for shows playing landed playing

grey_bottom_row playing && fail "no coloured block in the bottom row"
menu q                # Game, Stop: the stack greys and breaks
wait_for shows stopped grey_bottom_row stopped

quit_program          # Game, Quit

ini=$work/program/Morvandelsik.ini
[ -f "$ini" ] || fail "no settings file"
grep -q '^SE=1' "$ini" || fail "no sound switch in the settings file"
grep -q '^HISCORE=' "$ini" || fail "no best score in the settings file"
echo "e2e: passed"
