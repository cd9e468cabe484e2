# Sourced by the tests that listen to the game as a screen reader does. Given the built program as
# $1, it copies the program into a folder of its own and runs the sourcing script again inside a
# D-Bus session and a new Xvfb. There `work` is that folder (the current one), the accessibility
# bus runs, and the functions below start the program and wait for conditions. Where the stack
# cannot start (a package missing, no bus), the test says so and is skipped (status 77).

skip() {
  echo "skipped: $*"
  exit 77
}

source "$(dirname "${BASH_SOURCE[0]}")/../support/program_folder.sh"

# The system's Python, which has the Debian packages' modules (another first on the path may not).
python=/usr/bin/python3

if [ "${1:-}" != "--inside" ]; then
  for tool in dbus-run-session xvfb-run xdotool $python; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install-deps)"
  done
  $python -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed (scripts/install-deps)"
  copy_program "$1"
  # Every wait inside is for a condition; the bound only stops a run that hangs for good. A display
  # number of their own, away from the other tests' (xvfb-run picks the first free one from
  # there): keys sent to one game must never reach another's.
  timeout 400 dbus-run-session -- xvfb-run -a -n "${A11Y_DISPLAY:-160}" \
    -s "-screen 0 1024x768x24" bash "$0" --inside "$work"
  exit
fi

enter_program_folder "$2"
export GSETTINGS_BACKEND=memory QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export NO_AT_BRIDGE=0 QT_ACCESSIBILITY=1
# What is heard is checked in English.
export LC_ALL=C.UTF-8 LANGUAGE=
unset QT_QPA_PLATFORM
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done' EXIT

source "$(dirname "${BASH_SOURCE[0]}")/../support/wait.sh"

a11y_bus_up() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1
}

launcher=
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$candidate" ] && launcher=$candidate && break
done
[ -n "$launcher" ] || skip "at-spi2-core is not installed (scripts/install-deps)"
"$launcher" --launch-immediately &
pids+=($!)
deadline=$((SECONDS + 60))
until a11y_bus_up; do
  ((SECONDS < deadline)) || skip "the accessibility bus did not start"
  sleep 0.2
done

# Starts the program and waits until its window shows and has the focus: `pid` is the program's,
# `wid` its window's.
start_program() {
  "$work/program/morvandelsik" "$@" 2>"$work/program.err" &
  pid=$!
  pids+=("$pid")
  wid=$(timeout 120 xdotool search --sync --onlyvisible --name '^Morvandelsik$' | head -1)
  [ -n "$wid" ] || fail "the window did not show"
  xdotool windowfocus --sync "$wid"
  wait_for has_focus
}
has_focus() { [ "$(xdotool getwindowfocus)" = "$wid" ]; }

# The game's side of the tree, through pyatspi (tests/a11y/game.py).
game_py() { $python "$here/game.py" "$@"; }
