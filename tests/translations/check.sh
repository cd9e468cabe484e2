#!/bin/bash
# Every text marked for translation has a finished translation, and the .ts file holds exactly the
# texts the sources mark: none added to the sources without a translation, none left behind.
#   check.sh LUPDATE SRC_DIR TS_FILE            fail if the .ts file is missing or stale
#   check.sh LUPDATE SRC_DIR TS_FILE --update   bring the .ts file up to date (translate the new
#                                               texts by hand afterwards)
set -euo pipefail
lupdate=$1 src=$2 ts=$3 mode=${4:-}

extract() {  # $1: the .ts file to bring up to date
  "$lupdate" -silent -no-obsolete -locations none -extensions cpp,h "$src" -ts "$1"
}

if [[ $mode == --update ]]; then
  extract "$ts"
  exit 0
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp "$ts" "$tmp/fresh.ts"
extract "$tmp/fresh.ts"
status=0
if ! diff -u "$ts" "$tmp/fresh.ts"; then
  echo "$ts is stale: run $0 $lupdate $src $ts --update and translate" >&2
  status=1
fi
if grep -n -E 'type="(unfinished|vanished|obsolete)"|<translation>\s*</translation>|<translation/>' "$ts"; then
  echo "$ts has texts without a translation" >&2
  status=1
fi
exit $status
