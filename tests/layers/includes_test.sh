#!/usr/bin/env bash
# The layers' check refuses each kind of include a layer may not have, and nothing else.
set -euo pipefail

here=$(dirname "$0")
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/game "$tree"/view "$tree"/app "$tree"/shell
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
cat > "$tree"/shell/window.cpp <<'CPP'
#include <QWidget>
#include "app/table.h"
#include "server/store.h"
CPP

status=0
output=$(bash "$here"/includes.sh "$tree" 2>&1) || status=$?
expected="$tree/game/rules.h: game may not include SDL2/SDL.h
$tree/game/rules.h: game may not include app/settings.h
$tree/view/picture.cpp: view may not include xcb/xcb.h
$tree/app/table.cpp: app may not include QDateTime
$tree/app/table.cpp: app may not include shell/files/settings_file.h
$tree/app/table.cpp: app may not include unistd.h
$tree/shell/window.cpp: shell may not include server/store.h"
if [[ $status -ne 1 || $output != "$expected" ]]; then
  echo "status $status, output:" >&2
  echo "$output" >&2
  exit 1
fi
