#!/usr/bin/env bash
# Benchmarks, run on demand (never as tests). Builds what it needs in its
# own Release build directory, then prints each figure beside its floor:
#   tools/bench.sh           all four below, in this order
#   tools/bench.sh startup   exec to the first frame with text (and to the
#                            first mapped window) and peak memory, vokta
#                            against a window of its size with one label
#   tools/bench.sh work      Google Benchmark: loading, the commit step,
#                            saving, ... against plain POSIX reads and writes
#   tools/bench.sh calls     the system calls of a load and of a write-back
#   tools/bench.sh about     the About box: CPU while it scrolls, and the
#                            instructions of one tick (callgrind)
# Environment: BENCH_BUILD (default ./build-bench), BENCH_RUNS (start-ups of
# each program, default 11), BENCH_DISPLAY (an X display number for the
# private Xvfb; default: a free one), BENCH_REALTIME (0: start-ups at normal
# priority; default 1), ABOUT_SECONDS (default 20), CALLGRIND_SECONDS
# (default 10).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BENCH_BUILD:-$ROOT/build-bench}"
RUNS="${BENCH_RUNS:-11}"
REALTIME="${BENCH_REALTIME:-1}"
ABOUT_SECONDS="${ABOUT_SECONDS:-20}"
CALLGRIND_SECONDS="${CALLGRIND_SECONDS:-10}"
BIN="$BUILD/tools/bench"
VOKTA="$BUILD/shell/vokta"
# The About button, relative to the main window: its left, top plus a point inside.
ABOUT_BUTTON_X=$((384 + 72))
ABOUT_BUTTON_Y=$((312 + 12))

WORK=

die() {
  echo "bench.sh: $*" >&2
  exit 1
}

# Stops what this script started and still runs (its own background jobs:
# the X server, a vokta left open by a failure).
cleanup() {
  local pid
  for pid in $(jobs -p); do kill -TERM "$pid" 2>/dev/null || true; done
  for pid in $(jobs -p); do wait "$pid" 2>/dev/null || true; done
  if [[ -n $WORK ]]; then rm -rf "$WORK"; fi
}

build() {
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DVOKTA_BUILD_TESTS=OFF >/dev/null
  cmake --build "$BUILD" -j"$(nproc)" \
    --target vokta work_benchmarks file_calls labelled_window window_probe >/dev/null
}

# A private X server with a white root (a window shows the root until it
# first draws, and the text probe looks for dark pixels); DISPLAY points at it.
start_xvfb() {
  local number=${BENCH_DISPLAY:-}
  if [[ -n $number ]]; then
    Xvfb ":$number" -screen 0 1280x1024x24 -wr -nolisten tcp -noreset >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 100); do xdpyinfo -display ":$number" >/dev/null 2>&1 && break; sleep 0.1; done
  else
    mkfifo "$WORK/displayfd"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -wr -nolisten tcp -noreset 3>"$WORK/displayfd" >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    read -r -t 20 number <"$WORK/displayfd" || die "Xvfb did not start (see $WORK/xvfb.log)"
  fi
  export DISPLAY=":$number"
  xdpyinfo >/dev/null 2>&1 || die "Xvfb is not answering on $DISPLAY"
}

# Runs a command with a fresh HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR, in
# that home.
fresh_home() {
  local home
  home=$(mktemp -d "$WORK/home.XXXXXX")
  mkdir -m 700 "$home/runtime"
  (cd "$home" && HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/runtime" "$@")
}

# Median, min and max of the numbers on standard input: "MEDIAN MIN MAX".
summary() {
  sort -n | awk '{v[NR] = $1} END {
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    print m, v[1], v[NR]
  }'
}

# The programs start-up compares, by the name their figures are kept under.
declare -A STARTUP_PROGRAMS=(
  [floor]="floor: one Japanese label"
  [vokta]="vokta"
)

startup_command() {
  case $1 in
    floor) echo "$BIN/labelled_window" ;;
    vokta) echo "$VOKTA" ;;
  esac
}

# "MEDIAN MIN MAX" of column (1, 2: microseconds; 3: kilobytes) of a program's runs, in ms or MB.
startup_summary() { awk -v c="$2" '{print $c / (c < 3 ? 1000 : 1024)}' "$WORK/$1" | summary; }

# Where allowed (root, or CAP_SYS_NICE), the start-ups and the X server run
# at real-time priority while they are timed: on a shared machine the other
# work there then delays them far less, and the ranges narrow.
STARTUP_PRIORITY=()
raise_priority() {
  [[ $REALTIME == 1 ]] || return 0
  if chrt -f -p 10 "$XVFB_PID" 2>/dev/null; then STARTUP_PRIORITY=(chrt -f 10); fi
}
lower_priority() {
  if ((${#STARTUP_PRIORITY[@]})); then chrt -o -p 0 "$XVFB_PID" >/dev/null; fi
  STARTUP_PRIORITY=()
}

startup() {
  raise_priority
  echo "== Start-up: exec to the first frame with text, and to the first mapped window;"
  echo "   peak RSS after closing it ($RUNS runs each, in turn$( ((${#STARTUP_PRIORITY[@]})) && echo ", real-time priority"))"
  local order=(floor vokta) i k program
  for program in "${order[@]}"; do : >"$WORK/$program"; done
  for ((i = 0; i < RUNS; i++)); do
    for ((k = 0; k < ${#order[@]}; k++)); do
      program=${order[(i + k) % ${#order[@]}]}
      fresh_home "${STARTUP_PRIORITY[@]}" "$BIN/window_probe" start "$(startup_command "$program")" >>"$WORK/$program"
    done
  done
  lower_priority
  printf '%-28s %9s %11s %9s %11s %9s %11s\n' "" "text (ms)" "min-max" "map (ms)" "min-max" \
    "RSS (MB)" "min-max"
  local column figures line
  local -A median
  for program in "${order[@]}"; do
    line=$(printf '%-28s' "${STARTUP_PROGRAMS[$program]}")
    for column in 1 2 3; do
      read -r -a figures < <(startup_summary "$program" "$column")
      line+=$(printf ' %9.1f %11s' "${figures[0]}" "$(printf '%.1f-%.1f' "${figures[1]}" "${figures[2]}")")
      median[$program.$column]=${figures[0]}
    done
    echo "$line"
  done
  awk -v name="vokta / floor" \
    -v t="${median[vokta.1]}" -v ft="${median[floor.1]}" -v m="${median[vokta.2]}" -v fm="${median[floor.2]}" \
    -v r="${median[vokta.3]}" -v fr="${median[floor.3]}" \
    'BEGIN {printf "%-28s %8.2fx %11s %8.2fx %11s %8.2fx\n", name, t / ft, "", m / fm, "", r / fr}'
  echo "(goal: vokta within 1.10x of the floor, in time to text and in memory)"
  echo
}

work() {
  echo "== Work, headless (files in $WORK, on the disk of the build directory)"
  TMPDIR="$WORK" "$BIN/work_benchmarks" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_enable_random_interleaving=true
  echo
}

# Prints the system calls strace saw between "@@ NAME" and "@@ end".
print_calls() {
  local name=$1 log=$2
  awk -v name="$name" '
    /write\(2, "@@ end/ {inside = 0}
    inside {
      call = $0; sub(/\(.*/, "", call)
      sequence = sequence " " call; count++
    }
    $0 ~ "write\\(2, \"@@ " name "\\\\n" {inside = 1}
    END {printf "%-17s %2d calls:%s\n", name, count, sequence}' "$log"
}

calls() {
  echo "== System calls (strace), after a first load in the same process"
  fresh_home strace -o "$WORK/calls.log" "$BIN/file_calls" 2>/dev/null
  print_calls load "$WORK/calls.log"
  print_calls first-write-back "$WORK/calls.log"
  print_calls write-back "$WORK/calls.log"
  echo "(a write-back is the backup copy, busyo.bin to busyo.BAK, then the save of busyo.bin)"
  echo
}

# utime + stime of a process, in clock ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# Waits for a visible window of the process whose name matches the
# pattern; prints its id.
wait_window() {
  local pid=$1 pattern=$2 id
  for _ in $(seq 600); do
    id=$(xdotool search --all --onlyvisible --pid "$pid" --name "$pattern" 2>/dev/null | head -1 || true)
    [[ -n $id ]] && echo "$id" && return 0
    sleep 0.1
  done
  die "no window '$pattern' of process $pid"
}

# Starts "$@" (vokta, perhaps under a tool) in a fresh home, opens its About
# box and sets MAIN_WINDOW, ABOUT_WINDOW and APP_PID.
open_about_box() {
  local home
  home=$(mktemp -d "$WORK/home.XXXXXX")
  mkdir -m 700 "$home/runtime"
  (cd "$home" && exec env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/runtime" "$@") \
    >"$WORK/about.log" 2>&1 &
  APP_PID=$!
  MAIN_WINDOW=$(wait_window "$APP_PID" '.')
  sleep 0.5
  xdotool mousemove --window "$MAIN_WINDOW" "$ABOUT_BUTTON_X" "$ABOUT_BUTTON_Y" click 1
  ABOUT_WINDOW=$(wait_window "$APP_PID" '^About\.\.\.$')
}

close_about_box() {
  "$BIN/window_probe" close "$ABOUT_WINDOW"
  sleep 0.5
  "$BIN/window_probe" close "$MAIN_WINDOW"
  wait "$APP_PID" || die "vokta ended with status $?"
}

about() {
  local hz vokta0 xvfb0 vokta1 xvfb1
  hz=$(getconf CLK_TCK)
  echo "== About box: CPU while it scrolls (${ABOUT_SECONDS}s, 10 frames a second)"
  open_about_box "$VOKTA"
  sleep 1
  vokta0=$(cpu_ticks "$APP_PID") xvfb0=$(cpu_ticks "$XVFB_PID")
  sleep "$ABOUT_SECONDS"
  vokta1=$(cpu_ticks "$APP_PID") xvfb1=$(cpu_ticks "$XVFB_PID")
  close_about_box
  awk -v v=$((vokta1 - vokta0)) -v x=$((xvfb1 - xvfb0)) -v hz="$hz" -v s="$ABOUT_SECONDS" 'BEGIN {
    printf "vokta: %.2f%% of a core (goal: below 1%%); the X server drawing it: %.2f%%\n",
      100 * v / hz / s, 100 * x / hz / s}'

  echo "== About box: instructions per tick (callgrind on vokta, ${CALLGRIND_SECONDS}s with the box open)"
  open_about_box valgrind --tool=callgrind --instr-atstart=no --compress-strings=no \
    --callgrind-out-file="$WORK/callgrind.out" "$VOKTA"
  sleep 2
  callgrind_control -i on "$APP_PID" >/dev/null 2>&1
  sleep "$CALLGRIND_SECONDS"
  callgrind_control -i off "$APP_PID" >/dev/null 2>&1
  close_about_box
  awk '
    /^cfn=.*TfrmAboutMan::Timer1Timer/ {getline; split($1, c, "="); ticks += c[2]}
    /^totals:/ {total = $2}
    END {
      if (!ticks) {print "no tick was counted"; exit 1}
      printf "%d ticks, %d instructions: %d instructions per tick (everything the process ran)\n",
        ticks, total, total / ticks}' "$WORK/callgrind.out"
  echo
}

main() {
  local what=${1:-all}
  case $what in
    all | startup | work | calls | about) ;;
    *) die "usage: tools/bench.sh [startup|work|calls|about]" ;;
  esac
  for tool in Xvfb xdotool xdpyinfo strace valgrind; do
    command -v "$tool" >/dev/null || die "$tool is missing: run tools/dev.sh deps"
  done
  build
  WORK=$(mktemp -d "$BUILD/bench-work.XXXXXX")
  trap cleanup EXIT
  trap 'exit 130' INT TERM
  echo "vokta benchmarks: $(nproc) cores, $(uname -srm)"
  echo
  case $what in
    startup | about | all) start_xvfb ;;
  esac
  [[ $what == all || $what == startup ]] && startup
  [[ $what == all || $what == work ]] && work
  [[ $what == all || $what == calls ]] && calls
  [[ $what == all || $what == about ]] && about
  return 0
}

main "$@"
