#!/usr/bin/env bash
# A blind player's game with the real desktop stack: Xvfb, a D-Bus session, the accessibility bus,
# the game and Orca. A short game played by keys (by what the game says of the block in hand and
# of the cursor) must be heard: its start, the score after a line, the pause and the end, in the
# words Orca's debug file shows it speaking.
#   screen_reader.sh PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ "${1:-}" != "--inside" ]; then
  command -v orca >/dev/null || { echo "skipped: orca is not installed (scripts/install-deps)"; exit 77; }
fi
A11Y_DISPLAY=180
source "$here/stack.sh"

log=$work/orca.log
said() { grep -a "SPEECH OUTPUT: '" "$log" 2>/dev/null | grep -aqE "$1"; }
# Orca finds the game's window as it starts. Its debug file holds every word it speaks: no
# synthesiser is needed, and none is started (one started here could hold Orca up).
start_program
# Orca writes its debug file through a buffer: words it has said may wait there, unread, until
# it has more to write, and nothing more comes while a paused game is quiet. Its customisations,
# read as it starts, have the file written line by line.
mkdir -p "$HOME/.local/share/orca"
cat >"$HOME/.local/share/orca/orca-customizations.py" <<'PY'
from orca import debug
if debug.debugFile:
    debug.debugFile.reconfigure(line_buffering=True)
PY
export SPEECHD_CMD
SPEECHD_CMD=$(command -v false)
# As it starts, Orca stops every other Orca of the same user, wherever it runs. Where it may, it
# runs in a process namespace of its own, where it sees only itself: another build's listening
# test on the machine goes on undisturbed.
alone=(unshare --pid --fork --kill-child --mount-proc)
"${alone[@]}" true 2>/dev/null || alone=()
"${alone[@]}" orca --replace --debug-file="$log" >"$work/orca.out" 2>&1 &
pids+=($!)
deadline=$((SECONDS + 90))
until said "Morvandelsik"; do
  if ((SECONDS >= deadline)); then
    echo "skipped: Orca did not start: $(tail -3 "$work/orca.out" | tr '\n' ' ')"
    exit 77
  fi
  # Once running, Orca finds the active window at the next key (Escape does nothing in the game).
  said "." && xdotool key Escape
  sleep 1
done

xdotool key ctrl+n
wait_for said "'Playing"
game_py play
wait_for said "Score [1-9][0-9]*\."
# On a busy machine Orca may still be telling the game's moves: the pause is pressed once it has
# caught up with the latest news.
latest=$(game_py latest)
caught_up() { grep -a "SPEECH OUTPUT: '" "$log" | grep -aqF "$latest"; }
wait_for caught_up
xdotool key p
# Orca may join the pause to news it had not yet spoken.
wait_for said "Paused"
xdotool key p
game_py stop
wait_for said "Game over.*Final score [1-9]"
echo "screen reader: passed"
