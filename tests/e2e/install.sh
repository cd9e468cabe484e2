#!/usr/bin/env bash
# Installs the built program into a prefix of its own and starts it from there: it must find its
# WAVE folder under share/morvandelsik and keep its settings file in the user's config folder.
# Usage: install.sh BUILD/src/morvandelsik
set -euo pipefail

binary=$(realpath "$1")
build=$(dirname "$binary")
while [ ! -f "$build/CMakeCache.txt" ]; do
  [ "$build" != / ] || { echo "no build folder above $binary" >&2; exit 1; }
  build=$(dirname "$build")
done

work=$(realpath "$(mktemp -d)")
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

# What an installation holds, and nothing more in bin (no tests, tools or benchmarks).
[ "$(ls "$prefix/bin")" = morvandelsik ] || fail "bin holds: $(ls "$prefix/bin" | tr '\n' ' ')"
[ "$(ls "$prefix/share/morvandelsik/WAVE" | grep -c '\.WAV$')" -eq 10 ] || fail "WAVE files missing"
for f in applications/morvandelsik.desktop icons/hicolor/32x32/apps/morvandelsik.png \
  icons/hicolor/256x256/apps/morvandelsik.png doc/morvandelsik/LICENSE; do
  [ -f "$prefix/share/$f" ] || fail "share/$f missing"
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/morvandelsik.desktop"
fi

# The installed program, started as a user would, with folders of its own.
mkdir -m 700 "$work/run"
mkdir "$work/config"
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config \
  QT_LOGGING_RULES="morvandelsik.files.info=true" \
  "$prefix/bin/morvandelsik" --screenshot "$work/shot.png" 2>"$work/log" ||
  fail "the installed program failed: $(cat "$work/log")"

size=$(identify -format "%m %wx%h" "$work/shot.png" 2>/dev/null) || fail "the picture is not readable"
[ "$size" = "PNG 161x331" ] || fail "picture is $size"

grep -qxF "morvandelsik.files: sound folder: $prefix/share/morvandelsik" "$work/log" ||
  fail "the data folder is not searched: $(cat "$work/log")"
grep -qE "^morvandelsik.files: settings file: $work/config/.+/Morvandelsik.ini$" "$work/log" ||
  fail "the settings file is not in the config folder: $(cat "$work/log")"
[ -z "$(find "$prefix" -iname '*.ini')" ] || fail "a settings file appeared in the installation"
echo "installed program ran from $prefix"
