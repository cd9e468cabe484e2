# Sourced by the end-to-end scripts that play the real program under Xvfb with real key events.
# Given the built program as $1, it copies the program into a folder of its own and runs the
# sourcing script again inside a new Xvfb. There, `work` is that folder (the current one), and
# the functions below start the program and drive its window.

source "$(dirname "${BASH_SOURCE[0]}")/../../support/program_folder.sh"

if [ "${1:-}" != "--inside" ]; then
  copy_program "$1"
  # Every wait inside is for a condition; this bound only stops a run that hangs for good.
  timeout 600 xvfb-run -a -s "-screen 0 640x480x24" bash "$0" --inside "$work"
  exit 0
fi

enter_program_folder "$2"
unset QT_QPA_PLATFORM

source "$(dirname "${BASH_SOURCE[0]}")/../../support/wait.sh"

# Starts the program with the given arguments and waits until its window shows and has the
# focus: `pid` is the program's, `wid` its window's, `left` and `top` the corner of its client
# area, 161 x 331 under the menu bar.
start_program() {
  "$work/program/morvandelsik" "$@" &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  wid=$(timeout 120 xdotool search --sync --onlyvisible --name '^Morvandelsik$' | head -1)
  [ -n "$wid" ] || fail "the window did not show"
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  [ "$WIDTH" -eq 161 ] || fail "window width $WIDTH"
  left=$X
  top=$((Y + HEIGHT - 331))
  xdotool windowfocus --sync "$wid"
  wait_for has_focus
}
has_focus() { [ "$(xdotool getwindowfocus)" = "$wid" ]; }

# The open menu is a window of its own, beside the game's and those beside it (the help at a first
# start; the well view has a window inside the game's).
windows() { xdotool search --maxdepth 1 --onlyvisible --class morvandelsik | wc -l; }
menu_open() { [ "$(windows)" -gt "$1" ]; }
menu_closed() { [ "$(windows)" -le "$1" ]; }

# Opens the game menu with its access key, then chooses an item by its own.
menu() {
  local resting
  resting=$(windows)
  xdotool key alt+g
  wait_for menu_open "$resting"
  xdotool key "$1"
  wait_for menu_closed "$resting"
}

# Quits through the menu and waits until the program has ended well.
quit_program() {
  menu x
  wait_for ended
  wait "$pid" || fail "the program ended with status $?"
}
ended() { ! kill -0 "$pid" 2>/dev/null; }
