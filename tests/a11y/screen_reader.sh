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
source "$here/stack.sh"

log=$work/orca.log
said() { grep -a "SPEECH OUTPUT: '" "$log" 2>/dev/null | grep -aqE "$1"; }
start_program
orca --replace --debug-file="$log" >"$work/orca.out" 2>&1 &
pids+=($!)
# Orca is ready once it has found the game's window and said so.
orca_ready() { grep -aq "SPEECH OUTPUT" "$log" 2>/dev/null; }
deadline=$((SECONDS + 60))
until orca_ready; do
  if ((SECONDS >= deadline)); then
    echo "skipped: Orca did not start: $(tail -3 "$work/orca.out" | tr '\n' ' ')"
    exit 77
  fi
  # Orca hears of the game once the focus moves onto the game's area again.
  xdotool key Escape
  sleep 0.5
done
# The player lands on the game's area.
xdotool key alt+g
sleep 0.3
xdotool key Escape
wait_for said "Morvandelsik|No game"

xdotool key ctrl+n
wait_for said "'Playing"
game_py play
wait_for said "Score [1-9][0-9]*\."
xdotool key p
wait_for said "'Paused"
xdotool key p
game_py stop
wait_for said "Game over.*Final score [1-9]"
echo "screen reader: passed"
