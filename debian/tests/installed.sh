# shellcheck shell=bash
# Sourced by the package's tests. They run from the top of the source tree against the installed
# package, or against a package unpacked under $MORVANDELSIK_ROOT (scripts/test does that).
#   root      the folder the package is installed under: empty for the system itself
#   program   the installed program
#   work      a folder for the test's own files
#   fail      ends the test with a message
#   run_program ARGS...  runs the program without a display, with a config and a runtime folder
#             of its own; what it says goes to $work/log, and a failure ends the test
set -euo pipefail

root=${MORVANDELSIK_ROOT:-}
program=${MORVANDELSIK_PROGRAM:-$root/usr/games/morvandelsik}
if [ -n "${AUTOPKGTEST_TMP:-}" ]; then
  work=$AUTOPKGTEST_TMP
else
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
fi

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

run_program() {
  mkdir -p -m 700 "$work/runtime"
  mkdir -p "$work/config"
  QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR=$work/runtime \
    XDG_CONFIG_HOME=$work/config "$program" "$@" 2>"$work/log" ||
    fail "$program $* ended with status $?: $(cat "$work/log")"
}
