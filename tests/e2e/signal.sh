#!/usr/bin/env bash
# Ending the program with a signal (as a logout does) closes it like its close box: the settings
# file is written and the program exits cleanly.
set -euo pipefail
bin=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/run" "$tmp/config"
chmod 700 "$tmp/run"
cp "$bin" "$tmp/morvandelsik"
export XDG_RUNTIME_DIR="$tmp/run" XDG_CONFIG_HOME="$tmp/config" QT_QPA_PLATFORM=offscreen
for sig in TERM INT HUP; do
  rm -f "$tmp/Morvandelsik.ini"
  "$tmp/morvandelsik" &
  pid=$!
  for _ in $(seq 50); do [ -e "$tmp/run/morvandelsik.lock" ] && break; sleep 0.1; done
  sleep 0.3
  kill -s "$sig" "$pid"
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || { echo "SIG$sig: exit status $status"; exit 1; }
  grep -q '^SE=1' "$tmp/Morvandelsik.ini" || { echo "SIG$sig: settings not written"; exit 1; }
  grep -q '^HISCORE=0' "$tmp/Morvandelsik.ini" || { echo "SIG$sig: best score not written"; exit 1; }
done
echo "1 passed, 0 failed"
