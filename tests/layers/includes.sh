#!/usr/bin/env bash
# The layers' rule, read from the #include lines under a source folder (src by default):
#   game, view  the standard library, each other
#   app         the standard library, game, view
#   shell, web, server  the front ends: any library, the layers below, themselves; never another
#               front end, and the shell and the web page never game/game.h (they read the game
#               through the session). The program also includes the benchmarks' figures.
# A standard header is a lowercase name without an extension (<cstdint>, <string_view>); a window
# system, sound library or operating-system header (<QString>, <SDL2/SDL.h>, <xcb/xcb.h>,
# <unistd.h>) is none. The rooms of the shell (its folders) include each other in no circle.
# Every include that breaks the rule is listed, and every circle; the status is 1 if any is.
set -euo pipefail

src=${1:-$(dirname "$0")/../../src}
allowed_game='game|view'
allowed_app='game|view|app'

broken=0
# check LAYER ALLOWED [ANY_LIBRARY] [FORBIDDEN]
check() {
  local layer=$1 allowed=$2 libraries=${3:-} forbidden=${4:-} file line target
  [[ -d $src/$layer ]] || return 0
  while IFS= read -r file; do
    while IFS= read -r line; do
      if [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<([^>]*)\> ]]; then
        target=${BASH_REMATCH[1]}
        [[ -n $libraries || $target =~ ^[a-z_]+$ ]] && continue
      elif [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]*)\" ]]; then
        target=${BASH_REMATCH[1]}
        if [[ $target != "$forbidden" ]]; then
          [[ -z $libraries && $target =~ ^($allowed)/[^/]+$ ]] && continue
          [[ -n $libraries && $target =~ ^($allowed)/ ]] && continue
        fi
      else
        continue
      fi
      echo "$file: $layer may not include $target" >&2
      broken=1
    done < "$file"
  done < <(find "$src/$layer" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
}

# The rooms of the shell, each room to the rooms it includes; tsort finds any circle.
rooms() {
  local shell=$src/shell edges circle
  [[ -d $shell ]] || return 0
  edges=$(grep -rHoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"shell/[a-z_]+/' "$shell" \
            --include='*.cpp' --include='*.h' |
          sed -E "s|^$shell/([a-z_]+)/.*\"shell/([a-z_]+)/\$|\\1 \\2|" | awk '$1 != $2' | sort -u)
  [[ -n $edges ]] || return 0
  if ! circle=$(tsort <<< "$edges" 2>&1 >/dev/null); then
    circle=$(sed -n 's/^tsort: \([a-z_]*\)$/\1/p' <<< "$circle" | sort -u | tr '\n' ' ')
    echo "$shell: its rooms include each other in a circle: ${circle% }" >&2
    broken=1
  fi
}

check game "$allowed_game"
check view "$allowed_game"
check app "$allowed_app"
check shell 'game|view|app|shell|figures' any game/game.h
check web 'game|view|app|web' any game/game.h
check server 'game|view|app|server' any
rooms
exit $broken
