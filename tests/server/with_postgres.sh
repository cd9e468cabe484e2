#!/usr/bin/env bash
# Runs a test program against a PostgreSQL cluster of its own: pg_virtualenv (postgresql-common)
# makes one in a temporary folder, even as root, sets the environment libpq reads, and removes it
# when the program ends.
#   with_postgres.sh PROGRAM [ARGS...]
set -euo pipefail
command -v pg_virtualenv >/dev/null ||
  { echo "pg_virtualenv is missing: scripts/install-deps installs postgresql-common" >&2; exit 1; }
export MORVANDELSIK_TEST_POSTGRES=1
exec pg_virtualenv -t "$@"
