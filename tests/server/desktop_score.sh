#!/usr/bin/env bash
# The score the server takes for a recording is the one the desktop's headless runner reaches
# playing the same file: for a game --record wrote, and for that game changed.
#   desktop_score.sh SERVER PROGRAM
set -euo pipefail
server=$(realpath "$1")
program=$(realpath "$2")
played=$(dirname "$0")/played.replay
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Every wait is for a condition; the bound only stops a run that hangs for good.
"$server" --port 0 --state "$work/state" >"$work/server.out" &
pid=$!
deadline=$((SECONDS + 120))
until grep -qs 'listening on' "$work/server.out"; do
  ((SECONDS < deadline)) || fail "the server did not start"
  sleep 0.1
done
url=$(sed -n 's/.*listening on //p' "$work/server.out")

# The desktop's runner, with a home of its own; the game's state is dumped where the file closes
# the window (at its first quit or end), so that the score it ended with can be read.
desktop_score() {
  local name=$1
  awk '!done && (/ menu QUIT$/ || / end$/) { print $1 " dump end.json"; done = 1 } { print }' \
    "$work/$name.replay" >"$work/$name.dump.replay"
  mkdir -p "$work/home/$name"
  HOME=$work/home/$name XDG_CONFIG_HOME=$work/home/$name XDG_RUNTIME_DIR=$work/home/$name \
    SDL_AUDIODRIVER=dummy "$program" --play "$work/$name.dump.replay" --fast --out "$work/$name" \
    >/dev/null 2>&1 || fail "$name: the desktop's runner failed"
  jq -r 'if .GameOver == 1 then .Score else "no end" end' "$work/$name/end.json"
}

server_score() {
  local answer status
  answer=$(jq -Rs '{name: "Ann", board: "all", replay: .}' "$work/$1.replay" |
    curl -sS -o "$work/$1.answer" -w '%{http_code}' -H 'Content-Type: application/json' \
      --data-binary @- "$url/api/games")
  status=$answer
  case $status in
    200 | 201) jq -r .score "$work/$1.answer" ;;
    *) fail "$1: status $status: $(cat "$work/$1.answer")" ;;
  esac
}

# The variants: the later events moved, another seed, and the version box, the pause and the
# panel's buttons used on the way. Each is stopped, if it still runs, where the recording quit, so
# that every one ends with a score to compare.
stopped() { awk '!done && / menu QUIT$/ { print $1 " menu STOPG"; done = 1 } { print }'; }
in_order() { grep -v '^@' "$played"; { grep '^@' "$played"; cat; } | sort -s -n -k1.2; }
cp "$played" "$work/played.replay"
awk '/^@/ { n++; if (n > 100) { t = substr($1, 2) + 600; $1 = "@" t } } { print }' "$played" |
  stopped >"$work/moved.replay"
sed 's/^seed .*/seed 1/' "$played" | stopped >"$work/reseeded.replay"
in_order <<'EVENTS' | stopped >"$work/boxes.replay"
@20000 menu VERSION
@23000 dialog key P
@26000 dialog close
@30000 menu PAUSEG
@31000 menu PAUSEG
@35000 mouse down 4 130 9
@35100 mouse up 4 130 9
@38000 mouse down 4 130 9
@38100 mouse up 4 130 9
EVENTS
for name in played moved reseeded boxes; do
  desktop=$(desktop_score "$name")
  served=$(server_score "$name")
  [ "$desktop" = "$served" ] || fail "$name: the desktop reaches $desktop, the server $served"
  scores="${scores:+$scores }$name: $served"
done
echo "$scores"
# The file as recorded, and the changed ones, which play to other scores.
expected="played: 4000 moved: 8000 reseeded: 8000 boxes: 44000"
[ "$scores" = "$expected" ] || fail "the games are worth $scores, not $expected any more"
