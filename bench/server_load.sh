#!/usr/bin/env bash
# The online server under load, on the loopback only: what verifying a game costs, then 2,000
# genuine submissions from 32 clients with 20,000 reads mixed in, on SQLite and on PostgreSQL (a
# throw-away cluster that pg_virtualenv makes). Each run is bounded in count and in time.
#   bench/server_load.sh [BUILD]       (default build/)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
server=$build/src/morvandelsik-server
load=$build/bench/morvandelsik_server_load
recording=$PWD/tests/server/played.replay
submissions=${SUBMISSIONS:-2000}
reads=${READS:-20000}
clients=${CLIENTS:-32}
seconds=${SECONDS_BOUND:-900}

"$load" verify "$recording" 50

# One run: a server of its own on a free port over the given database, then the load.
run() {
  local label=$1 database=$2 state pid port
  state=$(mktemp -d)
  "$server" --port 0 --state "$state" --database "${database:-$state/games.db}" \
    --submissions-per-minute 1000000 >"$state/out" &
  pid=$!
  local deadline=$((SECONDS + 120))
  until grep -qs 'listening on' "$state/out"; do
    ((SECONDS < deadline)) || { echo "the server did not start" >&2; kill "$pid"; exit 1; }
    sleep 0.1
  done
  port=$(sed -n 's/.*://p' "$state/out")
  printf '%s: ' "$label"
  "$load" load "$port" "$pid" "$recording" "$submissions" "$reads" "$clients" "$seconds" || true
  kill "$pid"
  wait "$pid" || true
  rm -rf "$state"
}

run SQLite ""
export -f run
export server load recording submissions reads clients seconds
pg_virtualenv -t bash -c 'run PostgreSQL postgresql://'
