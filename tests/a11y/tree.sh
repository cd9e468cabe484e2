#!/usr/bin/env bash
# The game's accessible tree and the news it tells, read on the accessibility bus through pyatspi
# (no screen reader): every part by its role with its value, the menus by what they do, the focus
# on the game's area, and the start, the score after a line, the pause and the end told there as a
# game is played by keys; the game's row in the ten best is selected.
#   tree.sh PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/stack.sh"
start_program
game_py tree
