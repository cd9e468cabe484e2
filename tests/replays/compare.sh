#!/bin/bash
# Plays every replay in tests/replays with a built program and compares its dumps with the
# expected ones (debian/tests/replays). The program runs from a folder of its own, with its sounds
# beside it, so no settings file of the build folder decides how long the game's end holds.
#   tests/replays/compare.sh PROGRAM
set -euo pipefail
cd "$(dirname "$0")/../.."
bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT
cp "$1" "$bin/"
cp -r "$(dirname "$1")/WAVE" "$bin/"
MORVANDELSIK_PROGRAM=$bin/$(basename "$1") bash debian/tests/replays
