# Sourced by the end-to-end scripts that install or package the program from its build folder.
# Given the built program as $1: `build` is its build folder, `work` a temporary folder removed at
# exit; `fail` ends the test with a message.

binary=$(realpath "$1")
build=$(dirname "$binary")
while [ ! -f "$build/CMakeCache.txt" ]; do
  [ "$build" != / ] || { echo "no build folder above $binary" >&2; exit 1; }
  build=$(dirname "$build")
done

work=$(realpath "$(mktemp -d)")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Runs an installed program (the command and its arguments) as a user would, with a runtime and a
# config folder of its own, saving its start-up picture to $work/shot.png; what it says about its
# folders goes to $work/log.
run_installed() {
  mkdir -p -m 700 "$work/run"
  mkdir -p "$work/config"
  QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config \
    QT_LOGGING_RULES="morvandelsik.files.info=true" \
    "$@" --screenshot "$work/shot.png" 2>"$work/log" ||
    fail "the installed program failed: $(cat "$work/log")"
}

# The program looked for its sounds in this data folder.
expect_sound_folder() {
  grep -qxF "morvandelsik.files: sound folder: $1" "$work/log" ||
    fail "the data folder $1 is not searched: $(cat "$work/log")"
}
