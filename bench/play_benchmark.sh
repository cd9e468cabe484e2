#!/usr/bin/env bash
# Plays a game in real time in the real window under Xvfb and reports what it costs the machine:
# processor time, wakeups and bytes written per second of play, the same for ten seconds before the
# first game and ten seconds after a game (banner blinking), the time from the start of the process
# to the first painted frame, and the peak resident memory.
#
# Beside the game run yardsticks, in the same session. The floor (bench/play_floor), a bare X
# client that sends the X server a band of pixels at the game's measured rate of wakeups, plays
# after each run of the game: the summary gives the game's processor time in play over the floor's.
# The toolkit's floor (bench/toolkit_floor --play) then does the same from a window like the game's,
# woken by the game's own timer through the toolkit's event loop and putting its band through the
# game's own X picture: what playing costs with the toolkit and nothing of the game.
# LTris, when installed, is started as often as the game: the first painted frame of each is
# measured from outside the same way (bench/first_frame), from the exec to the first window mapped
# and then until that window shows more than one colour.
#
#   bench/play_benchmark.sh [BINARY] [RUNS] [STARTS]    BINARY defaults to build/src/morvandelsik
#   MV_BENCH_SCALE=2 bench/play_benchmark.sh    the window enlarged, as its settings file would have it
#   MV_BENCH_BASE=main bench/play_benchmark.sh    A/B against another build (default HEAD~1)
#   MV_BENCH_TOOLS=DIR    where the floors and the first-frame program are (default: the bench
#                         folder of the program's build)
#   MV_BENCH_TOGETHER=1    the floors play during each run of the program, in the same seconds,
#                         instead of after it: on a machine whose speed drifts from one minute to
#                         the next (a virtual machine on a busy host), only figures taken in the
#                         same moments compare
#
# Figures on a shared machine drift with its load, so a change is judged against the build before
# it, run alternately with it in the same session: MV_BENCH_BASE names that build, as a program or
# as a git revision, HEAD~1 unless told otherwise ("none" for no base). A revision is built once
# (the program only) into a cache folder, ${XDG_CACHE_HOME:-~/.cache}/morvandelsik-bench/COMMIT,
# and the report adds the base's figures and the ratio of each median. The program itself is
# never built here. The program runs with MORVANDELSIK_STATS=1, which makes it print a line of
# figures each time a line arrives on its standard input and once at exit. The game is played by a
# replay file through --play, in real time in the visible window. The program runs from a copy in a
# scratch folder, so its settings file and lock never touch the build or the user's own.
set -euo pipefail

bin=${1:-build/src/morvandelsik}
runs=${2:-2}
starts=${3:-10}
[[ -x $bin ]] || { echo "no program at $bin (build it first)" >&2; exit 2; }
bin=$(cd "$(dirname "$bin")" && pwd)/$(basename "$bin")
tools=${MV_BENCH_TOOLS:-$(dirname "$bin")/../bench}
floor=$tools/morvandelsik_play_floor
toolkit=$tools/morvandelsik_toolkit_floor
first_frame=$tools/morvandelsik_first_frame
together_fds=()
for tool in "$floor" "$toolkit" "$first_frame"; do
  [[ -x $tool ]] || { echo "no $tool (build the bench folder first)" >&2; exit 2; }
done
ltris=$(command -v ltris || ls /usr/games/ltris 2>/dev/null || true)

# The program of a revision, built once into the cache; its path goes to stdout.
build_revision() {
  local repo commit cache tree launcher
  launcher=$(command -v ccache || true)
  repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel) || exit 2
  commit=$(git -C "$repo" rev-parse --verify "$1^{commit}") || exit 2
  cache=${XDG_CACHE_HOME:-$HOME/.cache}/morvandelsik-bench/$commit
  if [[ ! -x $cache/build/src/morvandelsik ]]; then
    tree=$cache/tree
    rm -rf "$cache" && mkdir -p "$cache"
    # Checked out through an index of its own: the repository's index and work trees stay as they
    # are, and files kept out of source archives are there too.
    GIT_INDEX_FILE=$cache/index git -C "$repo" read-tree "$commit" || exit 2
    GIT_INDEX_FILE=$cache/index git -C "$repo" checkout-index -a --prefix="$tree/" || exit 2
    echo "building $1 ($commit) into $cache" >&2
    cmake -S "$tree" -B "$cache/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      ${launcher:+-DCMAKE_CXX_COMPILER_LAUNCHER=$launcher} >/dev/null || exit 2
    cmake --build "$cache/build" --target morvandelsik >&2 || exit 2
  fi
  echo "$cache/build/src/morvandelsik"
}

# The commit before is the base unless another is named; "none" runs the program alone, as does a
# source tree without its git history.
base=${MV_BENCH_BASE-HEAD~1}
[[ $base == none ]] && base=
if [[ -z ${MV_BENCH_BASE+set} ]] && ! git -C "$(dirname "$0")" rev-parse --verify -q HEAD~1 >/dev/null; then
  base=
fi
if [[ -n $base && ! -x $base ]]; then base=$(build_revision "$base") || exit 2; fi
[[ -n $base ]] && base=$(cd "$(dirname "$base")" && pwd)/$(basename "$base")

if [[ -z ${MV_BENCH_IN_XVFB:-} ]]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" \
    env MV_BENCH_IN_XVFB=1 MV_BENCH_BASE="$base" MV_BENCH_TOOLS="$tools" bash "$0" "$bin" "$runs" "$starts"
fi

# The timeline of one run, in milliseconds from the launch. The replay's clock starts a little
# after the launch, so every phase is measured well inside its bounds.
readonly T_IDLE_FROM=1000 T_IDLE_TO=11000   # before the first game
readonly T_START=11500                      # the start command
readonly T_PLAY_FROM=12000 T_PLAY_TO=36000  # a game in play
readonly T_STOP=36500                       # the stop command; the end animation follows
readonly T_AFTER_FROM=41000 T_AFTER_TO=51000  # the banner blinks
readonly T_QUIT=51500

"$bin" --help 2>/dev/null | grep -q -- '--play' || { echo "$bin cannot play replays" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The player's moves: every 1.2 s a walk of one to three columns, then a throw.
moves() {
  local t=$((T_START + 1500)) i=0
  local -a walks=("Left 1" "Right 2" "Left 3" "Right 1" "Right 2" "Left 2" "Left 1" "Right 3")
  while ((t + 400 < T_PLAY_TO)); do
    read -r key count <<<"${walks[i % ${#walks[@]}]}"
    for ((k = 0; k < count; k++)); do
      echo "$t down $key" && echo "$((t + 60)) up $key"
      t=$((t + 120))
    done
    echo "$t down Space" && echo "$((t + 50)) up Space"
    t=$((t + 1200 - 120 * count))
    i=$((i + 1))
  done
}

write_replay() {
  {
    echo "morvandelsik-replay 1"
    echo "seed 10"  # a block sequence with which these moves erase runs: popups are drawn too
    echo "@$T_START menu STARTG"
    moves | sed 's/^/@/'
    echo "@$T_STOP menu STOPG"
    echo "@$T_QUIT end"
  } >"$1"
}

now_ms() { echo $((${EPOCHREALTIME/./} / 1000)); }
# Waits until the given moment of the run.
at() {
  local wait=$(($1 - ($(now_ms) - launch)))
  ((wait > 0)) && sleep "$(awk -v w="$wait" 'BEGIN { printf "%.3f", w / 1000 }')"
  return 0
}
request() {
  local fd
  echo >&3
  for fd in "${together_fds[@]}"; do echo >&"$fd"; done
}

# The replay plays the game; the script only asks for figures at the edges of the phases.
ask_for_figures() {
  at $T_IDLE_FROM && request
  at $T_IDLE_TO && request
  at $T_PLAY_FROM && request
  at $T_PLAY_TO && request
  at $T_AFTER_FROM && request
  at $T_AFTER_TO && request
}

# Figures of one phase from two lines of the program: per second of the phase. Each request wakes
# the program once; that wakeup is taken off. The processor and wakeup figures also go to the
# figures file, as "LABEL KEY VALUE" lines, for the summary.
phase() {
  awk -v name="$1" -v key="$2" -v label="$label" -v out="$work/figures" -v a="$3" -v b="$4" '
    function field(line, key,   n, i, kv) {
      n = split(line, kv, " ")
      for (i = 1; i <= n; i++) if (index(kv[i], key "=") == 1) return substr(kv[i], length(key) + 2)
    }
    BEGIN {
      s = (field(b, "at_ms") - field(a, "at_ms")) / 1000
      cpu = (field(b, "cpu_ms") - field(a, "cpu_ms")) / s / 10
      wakeups = (field(b, "all_wakeups") - field(a, "all_wakeups") - 1) / s
      passes = (field(b, "passes") - field(a, "passes")) / s
      kbytes = (field(b, "written_bytes") - field(a, "written_bytes")) / s / 1000
      printf "%-14s %6.1f s  cpu %6.3f %% of a core  passes %6.2f/s  wakeups %6.2f/s  (all threads %6.2f/s)  written %6.1f KB/s\n",
        name, s, cpu, passes, (field(b, "wakeups") - field(a, "wakeups") - 1) / s, wakeups, kbytes
      printf "%s %s_cpu %.4f\n%s %s_wakeups %.2f\n", label, key, cpu, label, key, wakeups >>out
      if (field(b, "written_bytes") != "") printf "%s %s_kbytes %.1f\n", label, key, kbytes >>out
      printf "%s %s_passes %.2f\n", label, key, passes >>out
    }'
}

# A scratch folder with a copy of a program beside its sounds, a runtime and a config folder.
prepare() {
  local dir=$1 program=$2 src waves
  mkdir -p "$dir/app" "$dir/runtime" "$dir/config"
  chmod 700 "$dir/runtime"
  cp "$program" "$dir/app/morvandelsik"
  src=$(dirname "$program")
  for waves in "$src/WAVE" "$src/../share/morvandelsik/WAVE"; do
    [[ -d $waves ]] && { ln -s "$(cd "$waves" && pwd)" "$dir/app/WAVE"; break; }
  done
  if [[ -n ${MV_BENCH_SCALE:-} ]]; then printf '[VIEW]\nSCALE=%s\n' "$MV_BENCH_SCALE" >"$dir/app/Morvandelsik.ini"; fi
  return 0
}

# Started in the background, the program takes the place of the subshell, so that $! is its id.
# It runs in the scratch folder, where a program from before --out needed naming writes what the
# game would save; a newer one writes nothing there.
# The floor takes the game's rate of wakeups and the scale in place of a replay.
run_program() {
  local dir=$1 fd
  shift
  cd "$dir" || exit 2
  # A program keeps no one else's requests open, or their end would never come.
  exec 3>&-
  for fd in "${together_fds[@]}"; do exec {fd}>&-; done
  XDG_RUNTIME_DIR=$dir/runtime XDG_CONFIG_HOME=$dir/config HOME=$dir MORVANDELSIK_STATS=1 \
    exec "$@"
}

# One start of a program to its first frame, seen from outside; the program is then closed.
one_start() {
  local dir=$work/starts-$label figures
  [[ -d $dir ]] || prepare "$dir" "$1"
  [[ $label == ltris ]] && set -- "$ltris" || set -- "$dir/app/morvandelsik"
  figures=$(run_program "$dir" "$first_frame" "$@" </dev/null 2>>"$dir/stderr") || {
    echo "start ($label): no first frame ($(tail -n 1 "$dir/stderr"))" >&2
    return 0
  }
  figures=${figures##*first_frame_ms=}
  echo "$label first_frame ${figures%% *}" >>"$work/figures"
  echo "$label start_cpu_ms ${figures##*cpu_ms=}" >>"$work/figures"
}

# The game's measured wakeups (its threads' sleeps) and bytes written per second of play in this
# round, for the floors to match. Its passes are more: a key's pass and a slot's may share a wakeup.
game_rate() {
  awk -v r="$1" '$1 == "new" && $2 == "play_wakeups" && ++n == r { rate = $3 }
                 $1 == "new" && $2 == "play_kbytes" && ++k == r { bytes = $3 * 1000 }
                 END { printf "%s %d\n", rate, bytes }' "$work/figures"
}

# The floor's rate while it plays beside the program: the program's of the round before, or, in the
# first round, what the program's game has always measured.
together_rate() {
  local rate
  rate=$(game_rate "$(($1 - 1))")
  [[ $rate == " 0" || $1 == 1 ]] && rate="39 79000"
  echo "$rate"
}

# The yardsticks of play: the bare X client and the toolkit's window, each woken as often as the
# game and sending the X server as many bytes.
yard_command() {
  case $1 in
    floor) echo "$floor" ;;
    toolkit) echo "$toolkit --play" ;;
  esac
}

# The playing phase of a yardstick that played in the same seconds as the program.
yard_phase() {
  local lines
  mapfile -t lines < <(grep '^morvandelsik-stats ' "$2/stderr")
  if ((${#lines[@]} < 4)); then
    echo "run $3 ($1): expected figures, got ${#lines[@]} lines" >&2
    return 0
  fi
  echo "run $3 ($1, in the same seconds)"
  label=$1 phase "playing" play "${lines[2]}" "${lines[3]}"
}

one_run() {
  local dir=$work/run$1-$label yard fd pid
  local -a yards=() yard_pids=()
  prepare "$dir" "$2"
  mkfifo "$dir/requests"
  exec 3<>"$dir/requests"
  write_replay "$dir/game.replay"
  together_fds=()
  [[ -n ${MV_BENCH_TOGETHER:-} && $label == new ]] && yards=(floor toolkit)
  for yard in "${yards[@]}"; do
    mkdir -p "$work/run$1-$yard/runtime" && chmod 700 "$work/run$1-$yard/runtime"
    mkfifo "$work/run$1-$yard/requests"
    exec {fd}<>"$work/run$1-$yard/requests"
    together_fds+=("$fd")
  done
  launch=$(now_ms)
  case $label in
    floor | toolkit)
      run_program "$dir" $(yard_command "$label") $(game_rate "$1") "${MV_BENCH_SCALE:-1}" <"$dir/requests" 2>"$dir/stderr" & ;;
    *) run_program "$dir" "$dir/app/morvandelsik" --play "$dir/game.replay" <"$dir/requests" 2>"$dir/stderr" & ;;
  esac
  pid=$!
  for yard in "${yards[@]}"; do
    run_program "$work/run$1-$yard" $(yard_command "$yard") $(together_rate "$1") "${MV_BENCH_SCALE:-1}" \
      <"$work/run$1-$yard/requests" 2>"$work/run$1-$yard/stderr" &
    yard_pids+=($!)
  done
  ask_for_figures
  # The yardsticks play until their input ends; the game until its replay does.
  for fd in "${together_fds[@]}"; do exec {fd}>&-; done
  together_fds=()
  for yard in "${yard_pids[@]}"; do wait "$yard" || true; done
  [[ $label == floor || $label == toolkit ]] && exec 3>&-
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    echo "the program did not close; ending it" >&2
    kill "$pid"
  fi
  wait "$pid" || true
  exec 3>&-

  mapfile -t lines < <(grep '^morvandelsik-stats ' "$dir/stderr")
  if ((${#lines[@]} < 7)); then
    echo "run $1 ($label): expected 7 lines of figures, got ${#lines[@]}:" >&2
    cat "$dir/stderr" >&2
    return 1
  fi
  echo "run $1 ($label)"
  if [[ $label == floor || $label == toolkit ]]; then
    phase "playing" play "${lines[2]}" "${lines[3]}"
    return 0
  fi
  phase "before a game" idle "${lines[0]}" "${lines[1]}"
  phase "playing" play "${lines[2]}" "${lines[3]}"
  phase "after a game" after "${lines[4]}" "${lines[5]}"
  awk -v label="$label" -v out="$work/figures" '
       { for (i = 1; i <= NF; i++) { split($i, kv, "="); v[kv[1]] = kv[2] } }
       END { printf "%-14s first frame %.0f ms after the process started; peak RSS %.1f MB\n",
             "", v["first_paint_ms"], v["vmhwm_kb"] / 1024
             printf "%s peak_rss_mb %.2f\n", label, v["vmhwm_kb"] / 1024 >>out }' <<<"${lines[6]}"
  for yard in "${yards[@]}"; do yard_phase "$yard" "$work/run$1-$yard" "$1"; done
}

# Median and spread of every figure per program; with a base, the base's beside it and the ratio
# new / base; the floors' play and LTris's first frame beside them, with the ratio of the game's.
summary() {
  sort -k2,2 -k1,1 -k3,3g "$work/figures" | awk -v ab="${base:+1}" '
    { n = ++count[$1 " " $2]; value[$1 " " $2, n] = $3; keys[$2] = 1 }
    function median(k,   n) {
      n = count[k]
      return n ? (value[k, int((n + 1) / 2)] + value[k, int(n / 2) + 1]) / 2 : -1
    }
    function spread(k) { return count[k] ? sprintf("%.3g-%.3g", value[k, 1], value[k, count[k]]) : "" }
    function ratio(a, b) { return b > 0 && a >= 0 ? sprintf("%.2f", a / b) : "-" }
    END {
      split("floor toolkit ltris", yards, " ")
      printf "\n%-18s %10s %15s", "median of", "new", "(spread)"
      if (ab) printf " %10s %8s", "base", "new/base"
      printf " %10s %8s\n", "yardstick", "new/it"
      split("idle_cpu play_cpu after_cpu idle_wakeups play_wakeups after_wakeups play_passes play_kbytes first_frame start_cpu_ms peak_rss_mb", order, " ")
      for (i = 1; i in order; i++) {
        k = order[i]
        if (!(k in keys)) continue
        printf "%-18s %10.3f %15s", k, median("new " k), spread("new " k)
        if (ab) printf " %10.3f %8s", median("base " k), ratio(median("new " k), median("base " k))
        shown = 0
        for (y = 1; y <= 3; y++) {
          yard = yards[y] " " k
          if (!(yard in count)) continue
          if (shown++) printf "%-18s %10s %15s%s", "", "", "", ab ? sprintf(" %10s %8s", "", "") : ""
          printf " %10.3f %8s  (%s, %s)\n", median(yard), ratio(median("new " k), median(yard)), yards[y], spread(yard)
        }
        if (!shown) printf "\n"
      }
      if (("floor play_cpu") in count && ("toolkit play_cpu") in count)
        printf "\nthe toolkit floor over the bare floor in play: %s\n", ratio(median("toolkit play_cpu"), median("floor play_cpu"))
    }'
}

: >"$work/figures"
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "program: $bin${MV_BENCH_SCALE:+ at scale $MV_BENCH_SCALE}"
if [[ -n $base ]]; then echo "base:    $base (run alternately with the program)"; fi
if [[ -n ${MV_BENCH_TOGETHER:-} ]]; then
  echo "floors:  $floor and $toolkit (during each run of the program, at its rate of wakeups in the round before)"
else
  echo "floors:  $floor and $toolkit (after each run of the program, at its rate of wakeups)"
fi
if [[ -n $ltris ]]; then echo "LTris:   $ltris (started alternately with the program)"; else echo "LTris:   not installed: no first frame to compare with"; fi
# With a base, each run and each start of the program is followed by one of the base; each run
# by one of each floor, each start by one of LTris.
for ((r = 1; r <= runs; r++)); do
  label=new one_run "$r" "$bin"
  if [[ -n $base ]]; then label=base one_run "$r" "$base"; fi
  if [[ -z ${MV_BENCH_TOGETHER:-} ]]; then
    label=floor one_run "$r" "$bin"
    label=toolkit one_run "$r" "$bin"
  fi
done
for ((i = 0; i < starts; i++)); do
  label=new one_start "$bin"
  if [[ -n $base ]]; then label=base one_start "$base"; fi
  if [[ -n $ltris ]]; then label=ltris one_start "$ltris"; fi
done
echo "machine load at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
summary
