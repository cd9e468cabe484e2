#!/usr/bin/env bash
# The layers' check refuses each kind of include a layer may not have, and nothing else.
set -euo pipefail

here=$(dirname "$0")
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/game "$tree"/view "$tree"/app "$tree"/shell/window "$tree"/shell/start "$tree"/web \
  "$tree"/server
cat > "$tree"/game/rules.h <<'CPP'
#include <cstdint>
#include "game/cells.h"
#include "view/surface.h"
#include <SDL2/SDL.h>
#include "app/settings.h"
CPP
cat > "$tree"/view/picture.cpp <<'CPP'
# include <string_view>
#include <xcb/xcb.h>
CPP
cat > "$tree"/app/table.cpp <<'CPP'
#include "app/table.h"
#include "game/game.h"
#include <QDateTime>
#include "shell/files/settings_file.h"
#include <unistd.h>
CPP
cat > "$tree"/shell/window/window.cpp <<'CPP'
#include <QWidget>
#include "app/session.h"
#include "shell/start/options.h"
#include "game/game.h"
CPP
cat > "$tree"/shell/start/main.cpp <<'CPP'
#include "shell/window/window.h"
#include "web/web_shell.h"
CPP
cat > "$tree"/web/web_shell.cpp <<'CPP'
#include <emscripten/emscripten.h>
#include "app/session.h"
#include "game/names.h"
#include "shell/window/main_window.h"
CPP
cat > "$tree"/server/tables.cpp <<'CPP'
#include <sqlite3.h>
#include "app/headless_replay.h"
#include "web/web_shell.h"
CPP

status=0
output=$(bash "$here"/includes.sh "$tree" 2>&1) || status=$?
expected="$tree/game/rules.h: game may not include SDL2/SDL.h
$tree/game/rules.h: game may not include app/settings.h
$tree/view/picture.cpp: view may not include xcb/xcb.h
$tree/app/table.cpp: app may not include QDateTime
$tree/app/table.cpp: app may not include shell/files/settings_file.h
$tree/app/table.cpp: app may not include unistd.h
$tree/shell/start/main.cpp: shell may not include web/web_shell.h
$tree/shell/window/window.cpp: shell may not include game/game.h
$tree/web/web_shell.cpp: web may not include shell/window/main_window.h
$tree/server/tables.cpp: server may not include web/web_shell.h
$tree/shell: its rooms include each other in a circle: start window"
if [[ $status -ne 1 || $output != "$expected" ]]; then
  echo "status $status, output:" >&2
  echo "$output" >&2
  exit 1
fi
