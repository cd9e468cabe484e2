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
# Whether the program in process $1 has its own handler for signal $2 (the bit of the signal in
# SigCgt). Until the program has started, the process is still the shell, with handlers of its own.
catches() {
  local mask
  [ "$(cat "/proc/$1/comm" 2>/dev/null)" = morvandelsik ] || return 1
  mask=$(awk '/^SigCgt:/ { print $2 }' "/proc/$1/status" 2>/dev/null) || return 1
  [ -n "$mask" ] && (((16#$mask >> ($2 - 1)) & 1))
}
for sig in TERM INT HUP; do
  rm -f "$tmp/Morvandelsik.ini"
  "$tmp/morvandelsik" &
  pid=$!
  # Until its handler is in place the signal would end the program without the settings; a busy
  # machine may take long to get there, so the bound is generous.
  deadline=$((SECONDS + 120))
  until catches "$pid" "$(kill -l "$sig")"; do
    ((SECONDS < deadline)) || { echo "SIG$sig: no handler in place"; exit 1; }
    sleep 0.05
  done
  kill -s "$sig" "$pid"
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || { echo "SIG$sig: exit status $status"; exit 1; }
  grep -q '^SE=1' "$tmp/Morvandelsik.ini" || { echo "SIG$sig: settings not written"; exit 1; }
  grep -q '^HISCORE=0' "$tmp/Morvandelsik.ini" || { echo "SIG$sig: best score not written"; exit 1; }
done
echo "1 passed, 0 failed"
