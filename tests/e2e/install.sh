#!/usr/bin/env bash
# Installs the built program into a prefix of its own and starts it from its menu entry: it must
# find its WAVE folder under share/morvandelsik and keep its settings file in the user's config
# folder. The menu entry, the software centre metadata and the icons are checked as installed.
# Usage: install.sh BUILD/src/morvandelsik
set -euo pipefail

source "$(dirname "$0")/lib/installed.sh"
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null

# What an installation holds, and nothing more in bin (no tests, tools or benchmarks): the game and
# the online server.
[ "$(ls "$prefix/bin" | tr '\n' ' ')" = "morvandelsik morvandelsik-server " ] ||
  fail "bin holds: $(ls "$prefix/bin" | tr '\n' ' ')"
[ "$(ls "$prefix/share/morvandelsik/WAVE" | grep -c '\.WAV$')" -eq 10 ] || fail "WAVE files missing"
id=org.morvandelsik.Morvandelsik
entry=$prefix/share/applications/$id.desktop
for f in "$entry" "$prefix/share/metainfo/$id.metainfo.xml" \
  "$prefix/share/icons/hicolor/scalable/apps/$id.svg" "$prefix/share/man/man6/morvandelsik.6" \
  "$prefix/share/man/man8/morvandelsik-server.8"; do
  [ -f "$f" ] || fail "${f#"$prefix/"} missing"
done
for size in 16 22 24 32 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
  [ "$(identify -format "%wx%h %[channels]" "$icon" 2>/dev/null)" = "${size}x$size srgba" ] ||
    fail "the $size-pixel icon: $(identify "$icon" 2>&1)"
done
# The menu entry names an icon that is installed, and the metadata the entry it launches.
grep -qx "Icon=$id" "$entry" || fail "the entry's icon: $(grep ^Icon= "$entry")"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
  "$prefix/share/metainfo/$id.metainfo.xml" || fail "the metadata launches another entry"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --strict "$prefix/share/metainfo/$id.metainfo.xml" >"$work/as.log" ||
    fail "appstreamcli: $(cat "$work/as.log")"
fi

# The installed program, started as a menu starts it: the entry's Exec line, found on a PATH that
# holds the installation's bin folder, with folders of its own.
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[[ "$exec_line" != *%* ]] || fail "Exec takes arguments the test does not give: $exec_line"
read -r -a command <<<"$exec_line"
PATH=$prefix/bin:$PATH run_installed "${command[@]}"

size=$(identify -format "%m %wx%h" "$work/shot.png" 2>/dev/null) || fail "the picture is not readable"
[ "$size" = "PNG 161x331" ] || fail "picture is $size"

expect_sound_folder "$prefix/share/morvandelsik"
grep -qE "^morvandelsik.files: settings file: $work/config/.+/Morvandelsik.ini$" "$work/log" ||
  fail "the settings file is not in the config folder: $(cat "$work/log")"
[ -z "$(find "$prefix" -iname '*.ini')" ] || fail "a settings file appeared in the installation"
echo "installed program ran from $prefix"
