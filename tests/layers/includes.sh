#!/usr/bin/env bash
# The layers' rule, read from the #include lines under a source folder (src by default):
#   game, view  the standard library, each other
#   app         the standard library, game, view
#   shell, web  anything but the online server
#   server      the standard library and its own libraries, game, view, app; nothing includes it
# A standard header is a lowercase name without an extension (<cstdint>, <string_view>); a window
# system, sound library or operating-system header (<QString>, <SDL2/SDL.h>, <xcb/xcb.h>,
# <unistd.h>) is none. Every include that breaks the rule is listed; the status is 1 if any does.
set -euo pipefail

src=${1:-$(dirname "$0")/../../src}
allowed_game='game|view'
allowed_app='game|view|app'

broken=0
check() {
  local layer=$1 allowed=$2 file line target
  [[ -d $src/$layer ]] || return 0
  while IFS= read -r file; do
    while IFS= read -r line; do
      if [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<([^>]*)\> ]]; then
        target=${BASH_REMATCH[1]}
        [[ $target =~ ^[a-z_]+$ ]] && continue
      elif [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]*)\" ]]; then
        target=${BASH_REMATCH[1]}
        [[ $target =~ ^($allowed)/[^/]+$ ]] && continue
      else
        continue
      fi
      echo "$file: $layer may not include $target" >&2
      broken=1
    done < "$file"
  done < <(find "$src/$layer" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
}

# The online server stands above the shells' layers and beside them: no shell includes it.
check_apart() {
  local layer=$1 file line
  [[ -d $src/$layer ]] || return 0
  while IFS= read -r file; do
    while IFS= read -r line; do
      [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"(server/[^\"]*)\" ]] || continue
      echo "$file: $layer may not include ${BASH_REMATCH[1]}" >&2
      broken=1
    done < "$file"
  done < <(find "$src/$layer" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
}

check game "$allowed_game"
check view "$allowed_game"
check app "$allowed_app"
check_apart shell
check_apart web
exit $broken
