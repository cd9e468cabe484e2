#!/usr/bin/env bash
# A key held on a real X server, which repeats it, acts as a key held on any other window system:
# the recorded game holds one press and one release of it, and plays back as the same game with
# only those two, the cursor moving as often.
#   hold_a_key.sh PROGRAM
set -euo pipefail

source "$(dirname "$0")/lib/x_game.sh"
start_program --record "$work/held.replay"

menu s                # Game, Start
xdotool keydown Left
# The hold itself, not a wait: long past the delay after which the server repeats a held key
# (660 ms unless set otherwise), so that it sends a few dozen repeats.
sleep 2
xdotool keyup Left
quit_program

# The same game with the hold alone, a press and a release as the offscreen platform has them,
# each with a dump at the release: the cursor moved as often in both.
last_release=$(grep -n ' up Left$' held.replay | tail -1 | cut -d: -f1)
awk -v last="$last_release" '!/ (down|up) Left$/ || (/ down Left$/ && !pressed++) || NR == last' \
  held.replay >steady.replay
release=$(sed -n "${last_release}p" held.replay | cut -d' ' -f1)
for game in held steady; do
  sed -i "s/^$release up Left\$/$release dump at_release.json\n&/" "$game.replay"
  "$work/program/morvandelsik" --play "$game.replay" --fast --out "$game" ||
    fail "the $game game did not play back"
done
for variable in CursorCol LeftRepeats; do
  held=$(grep -o "\"$variable\":[0-9]*" held/at_release.json)
  steady=$(grep -o "\"$variable\":[0-9]*" steady/at_release.json)
  [ "$held" = "$steady" ] || fail "recorded under X $held, held steadily $steady"
done

presses=$(grep -c ' down Left$' held.replay) || true
releases=$(grep -c ' up Left$' held.replay) || true
[ "$presses" -eq 1 ] && [ "$releases" -eq 1 ] ||
  fail "the held key came as $presses presses and $releases releases"
echo "e2e: passed"
