#!/usr/bin/env bash
# The web edition in headless Chromium against the desktop program and the game's server: builds
# the site, then runs the tests. Exits 77 (skipped) when a tool it needs is not installed;
# scripts/install-deps installs them all.
#   run.sh PROGRAM SERVER [SITE_BUILD_DIR]
set -euo pipefail
program=$(readlink -f "$1")
server=$(readlink -f "$2")
cd "$(dirname "$0")"
export WEB_BUILD_DIR=${3:-$PWD/../../build-web}

skip() {
  echo "SKIP: $1 (scripts/install-deps installs it)"
  exit 77
}
command -v emcmake >/dev/null 2>&1 || skip "Emscripten is not installed"
command -v node >/dev/null 2>&1 || skip "node is not installed"
[ -x "${CHROMIUM:-/usr/bin/chromium}" ] || skip "chromium is not installed"
/usr/bin/python3 -c "import fontTools" 2>/dev/null || skip "python3-fonttools is not installed"
[ -d node_modules/puppeteer-core ] || skip "the test packages of tests/web are not installed"

../../scripts/web
export MORVANDELSIK_SITE=$WEB_BUILD_DIR/site MORVANDELSIK_BINARY=$program MORVANDELSIK_SERVER=$server
exec node --test web.test.js site.test.js online.test.js
