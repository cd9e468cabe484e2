#!/usr/bin/env bash
# Builds the Debian package from the build folder into a folder of its own and inspects it without
# installing it: its control fields, its file list, the versions its documents give, the program
# its menu entry starts and where that program finds its sounds, and, when lintian is on the machine, Debian's own checks.
# Usage: package.sh BUILD/src/morvandelsik
set -euo pipefail

source "$(dirname "$0")/lib/installed.sh"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) || fail "cpack: $(cat "$work/cpack.log")"
deb=$work/morvandelsik_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$work")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = morvandelsik ] || fail "package $(field Package)"
[ "$(field Version)" = "$version" ] || fail "version $(field Version), not $version"
[ "$(field Section)" = games ] || fail "section $(field Section)"
for dep in libqt6widgets6 libsdl2-2.0-0 fonts-ipafont-gothic; do
  field Depends | grep -q "\b$dep\b" || fail "Depends lacks $dep: $(field Depends)"
done

# The file list: the program among the games and nowhere else, and every file a desktop and
# Debian expect of a game.
dpkg-deb -c "$deb" | awk '{ print $1, $NF }' | sed 's# \./# /#' >"$work/list"
listed() { grep -qxF -- "$1" "$work/list" || fail "the package lacks $1"; }
listed "-rwxr-xr-x /usr/games/morvandelsik"
! grep -q " /usr/bin/" "$work/list" || fail "the package has /usr/bin: $(grep ' /usr/bin/' "$work/list")"
id=org.morvandelsik.Morvandelsik
for f in share/man/man6/morvandelsik.6.gz share/doc/morvandelsik/copyright \
  share/doc/morvandelsik/changelog.gz share/applications/$id.desktop \
  share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg; do
  listed "-rw-r--r-- /usr/$f"
done
for size in 16 22 24 32 48 64 128 256 512; do
  listed "-rw-r--r-- /usr/share/icons/hicolor/${size}x$size/apps/$id.png"
done
[ "$(grep -c '^-.* /usr/share/morvandelsik/WAVE/.*\.WAV$' "$work/list")" -eq 10 ] ||
  fail "the package lacks sounds"

# A new version is described everywhere a user or a software centre reads it.
root=$work/root
dpkg-deb -x "$deb" "$root"
changelog=$(zcat "$root/usr/share/doc/morvandelsik/changelog.gz" | head -n 1)
[[ "$changelog" == "morvandelsik ($version) "* ]] || fail "the changelog starts with: $changelog"
release=$(grep -o '<release version="[^"]*"' "$root/usr/share/metainfo/$id.metainfo.xml" | head -n 1)
[ "$release" = "<release version=\"$version\"" ] || fail "the newest release is $release"
zcat "$root/usr/share/man/man6/morvandelsik.6.gz" | head -n 1 | grep -qF "\"Morvandelsik $version\"" ||
  fail "the manual page is not of version $version"

# The menu entry starts a program that Debian's PATH finds in the package.
exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$id.desktop")
[ -x "$root/usr/games/${exec_line%% *}" ] || fail "Exec=$exec_line is not in /usr/games"

# From /usr/games the program finds its sounds in /usr/share/morvandelsik, here under the folder
# the package was unpacked into.
run_installed "$root/usr/games/morvandelsik"
expect_sound_folder "$root/usr/share/morvandelsik"

if command -v lintian >/dev/null; then
  lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
    fail "lintian: $(cat "$work/lintian.log")"
fi
echo "package $(basename "$deb") holds $(grep -c '^-' "$work/list") files"
