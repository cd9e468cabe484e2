#!/usr/bin/env bash
# Builds the Debian package as Debian builds it (packaging/build-package: dpkg-buildpackage on a
# fresh copy of the source, then lintian) and inspects it without installing it: its control
# fields, its file list, the version every document gives against the program's own, the
# hardening of the program, and the package's own tests (debian/tests) on the package unpacked
# into a folder. The package is built once; this takes a few minutes.
# Usage: package.sh BUILD/src/morvandelsik
set -euo pipefail

source "$(dirname "$0")/lib/installed.sh"
source_dir=$(realpath "$(dirname "$0")/../..")

"$source_dir/packaging/build-package" "$work/out" >&2 || fail "the package did not build"
deb=$(echo "$work"/out/morvandelsik_*_"$(dpkg --print-architecture)".deb)
[ -f "$deb" ] || fail "no package: $(ls "$work/out")"
root=$work/root
dpkg-deb -x "$deb" "$root"
version=$("$root/usr/games/morvandelsik" --version) || fail "the program gives no version"
version=${version#morvandelsik }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = morvandelsik ] || fail "package $(field Package)"
[ "$(field Version)" = "$version" ] || fail "version $(field Version), but the program is $version"
[ "$(field Section)" = games ] || fail "section $(field Section)"
for dep in libqt6widgets6 libsdl2-2.0-0 fonts-ipafont-gothic; do
  field Depends | grep -q "\b$dep\b" || fail "Depends lacks $dep: $(field Depends)"
done
# Without Qt's Wayland platform a Wayland desktop runs the game through XWayland, or not at all.
field Recommends | grep -q "\bqt6-wayland\b" || fail "Recommends lacks qt6-wayland"

# The file list: the program among the games and nowhere else, and every file a desktop and
# Debian expect of a game.
dpkg-deb -c "$deb" | awk '{ print $1, $NF }' | sed 's# \./# /#' >"$work/list"
list=$work/list
listed() { grep -qxF -- "$1" "$list" || fail "the package lacks $1"; }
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
changelog=$(zcat "$root/usr/share/doc/morvandelsik/changelog.gz" | head -n 1)
[[ "$changelog" == "morvandelsik ($version) "* ]] || fail "the changelog starts with: $changelog"
release=$(grep -o '<release version="[^"]*"' "$root/usr/share/metainfo/$id.metainfo.xml" | head -n 1)
[ "$release" = "<release version=\"$version\"" ] || fail "the newest release is $release"
zcat "$root/usr/share/man/man6/morvandelsik.6.gz" | head -n 1 | grep -qF "\"Morvandelsik $version\"" ||
  fail "the manual page is not of version $version"

# Debian's hardening: a position independent executable, bound at start-up with its relocations
# read-only, with the stack protector and fortified functions.
program=$root/usr/games/morvandelsik
readelf -dW "$program" >"$work/dynamic"
flags=$(grep FLAGS_1 "$work/dynamic" || true)
[[ "$flags" == *" NOW"* && "$flags" == *" PIE"* ]] ||
  fail "not bound at start-up as a position independent executable: $flags"
readelf -lW "$program" >"$work/segments"
grep -q GNU_RELRO "$work/segments" || fail "no read-only relocations"
readelf --dyn-syms -W "$program" >"$work/symbols"
grep -q ' __stack_chk_fail@' "$work/symbols" || fail "no stack protector"
grep -qE ' __[a-z]+_chk@' "$work/symbols" || fail "no fortified functions"

# From /usr/games the program finds its sounds in /usr/share/morvandelsik, here under the folder
# the package was unpacked into.
run_installed "$program"
expect_sound_folder "$root/usr/share/morvandelsik"

# The server: a package of its own from the same source, with its program, its manual page and a
# systemd unit that runs it unprivileged, hardened, with its state in a folder systemd makes.
server_deb=$(echo "$work"/out/morvandelsik-server_"$version"_"$(dpkg --print-architecture)".deb)
[ -f "$server_deb" ] || fail "no server package: $(ls "$work/out")"
dpkg-deb -x "$server_deb" "$root"
list=$work/server-list
dpkg-deb -c "$server_deb" | awk '{ print $1, $NF }' | sed 's# \./# /#' >"$list"
listed "-rwxr-xr-x /usr/bin/morvandelsik-server"
listed "-rw-r--r-- /usr/share/man/man8/morvandelsik-server.8.gz"
unit=/lib/systemd/system/morvandelsik-server.service
listed "-rw-r--r-- $unit"
for line in DynamicUser=yes StateDirectory=morvandelsik-server ProtectSystem=strict NoNewPrivileges=yes; do
  grep -qx "$line" "$root$unit" || fail "the unit lacks $line"
done
"$root/usr/bin/morvandelsik-server" --help >/dev/null || fail "the server gives no help"

# The package's own tests, as autopkgtest runs them on an installed package.
for t in $(sed -n 's/^Tests: //p' "$source_dir/debian/tests/control" | tr ',' ' '); do
  (cd "$source_dir" && MORVANDELSIK_ROOT=$root "debian/tests/$t") >"$work/$t.log" 2>&1 ||
    fail "debian/tests/$t: $(cat "$work/$t.log")"
done
echo "package $(basename "$deb") holds $(grep -c '^-' "$work/list") files and passes its tests"
