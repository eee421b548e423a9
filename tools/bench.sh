#!/usr/bin/env bash
# Benchmarks, run on demand (never as tests). Builds what it needs in its
# own Release build directory, then prints each figure beside its floor, and
# the ratios to it round by round (the programs alternate):
#   tools/bench.sh           all below but wine, in this order
#   tools/bench.sh startup   exec to the first frame with text (and to the
#                            first mapped window) and peak memory: the least
#                            Xlib + Xft client, the FLTK floor (a window of
#                            vokta's size with one label) and vokta, on a
#                            bare X server and under openbox
#   tools/bench.sh dialog    the click on ファイル読み込み to the file dialog's
#                            first frame with text, with 10,000 files and 200
#                            Wine prefixes in reach and without
#   tools/bench.sh work      Google Benchmark: loading, the commit step,
#                            saving, ... against plain POSIX reads and writes
#   tools/bench.sh calls     the system calls of a load and of a write-back
#   tools/bench.sh about     the About box: CPU while it scrolls, and the
#                            instructions of one tick (callgrind)
#   tools/bench.sh diff      vokta-roster diff of two 1 MiB rosters against cmp
#   tools/bench.sh wine      start-up under Wine: vokta.exe against the bare
#                            Win32 window and against its own native controls
#                            made without the framework, and the About box's
#                            CPU at 96 and 192 dpi and the files it opens
#                            (builds the Windows programs too)
# Environment: BENCH_BUILD (default ./build-bench), BENCH_WINDOWS_BUILD
# (default ./build-bench-windows), BENCH_RUNS (rounds, default 15),
# BENCH_DISPLAY (an X display number for the private Xvfb; default: a free
# one), BENCH_REALTIME (0: start-ups at normal priority; default 1),
# ABOUT_SECONDS (default 20), ABOUT_ROUNDS (Wine, default 3),
# CALLGRIND_SECONDS (default 10).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BENCH_BUILD:-$ROOT/build-bench}"
RUNS="${BENCH_RUNS:-15}"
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
    --target vokta vokta-roster make_sample_roster work_benchmarks file_calls labelled_window labelled_xft_window \
    window_probe >/dev/null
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

# Runs the programs named (keys of COMMANDS) in turn, RUNS rounds, each
# start in a fresh home under the window probe; the order rotates from
# round to round. Line i of $WORK/NAME is NAME's figures in round i:
# "TEXT_US MAP_US PEAK_KB".
declare -A COMMANDS=()
alternate_startups() {
  local order=("$@") i k program
  for program in "${order[@]}"; do : >"$WORK/$program"; done
  for ((i = 0; i < RUNS; i++)); do
    for ((k = 0; k < ${#order[@]}; k++)); do
      program=${order[(i + k) % ${#order[@]}]}
      # shellcheck disable=SC2086  # a command is words
      fresh_home "${STARTUP_PRIORITY[@]}" "$BIN/window_probe" start ${PROBE_OPTIONS:-} ${COMMANDS[$program]} \
        >>"$WORK/$program"
    done
  done
}

# One start of each program, not counted: the files they read are then in
# the page cache for every counted run alike.
warm_up() {
  local program
  for program in "$@"; do
    # shellcheck disable=SC2086
    fresh_home "$BIN/window_probe" start ${PROBE_OPTIONS:-} ${COMMANDS[$program]} >/dev/null
  done
}

# "MEDIAN MIN MAX" of column (1, 2: microseconds; 3: kilobytes) of a program's runs, in ms or MB.
startup_summary() { awk -v c="$2" '{print $c / (c < 3 ? 1000 : 1024)}' "$WORK/$1" | summary; }

# "MEDIAN MIN MAX" of the ratios A / B of column c, round by round.
ratio_summary() {
  paste -d ' ' "$WORK/$1" "$WORK/$2" | awk -v c="$3" '{print $c / $(c + 3)}' | summary
}

# The table of the programs' figures: median and range of each column.
print_startups() {
  local program column figures line
  printf '%-30s %9s %11s %9s %11s %9s %11s\n' "" "text (ms)" "min-max" "map (ms)" "min-max" "RSS (MB)" "min-max"
  for program in "$@"; do
    line=$(printf '%-30s' "${LABELS[$program]}")
    for column in 1 2 3; do
      read -r -a figures < <(startup_summary "$program" "$column")
      line+=$(printf ' %9.1f %11s' "${figures[0]}" "$(printf '%.1f-%.1f' "${figures[1]}" "${figures[2]}")")
    done
    echo "$line"
  done
}

# A line of ratios A / B, round by round: "name  text 1.23x (1.10-1.40)  ...".
print_ratio() {
  local a=$1 b=$2 name=$3 columns=$4 column figures line
  local -A what=([1]="to text" [2]="to map" [3]="memory")
  line=$(printf '%-30s' "$name")
  for column in $columns; do
    read -r -a figures < <(ratio_summary "$a" "$b" "$column")
    line+=$(printf '  %s %.2fx (%.2f-%.2f)' "${what[$column]}" "${figures[@]}")
  done
  echo "$line"
}

declare -A LABELS=(
  [xft]="least X client: Xlib + Xft"
  [floor]="FLTK floor: one label"
  [vokta]="vokta"
  [win32]="Win32 floor: one label"
  [controls]="Win32: vokta.exe's controls"
  [vokta.exe]="vokta.exe"
)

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

# The start-ups of the least X client, the FLTK floor and vokta, timed and
# compared; $1 names the setting (a bare server, or a window manager).
startup_round() {
  COMMANDS=([xft]="$BIN/labelled_xft_window" [floor]="$BIN/labelled_window" [vokta]="$VOKTA")
  raise_priority
  echo "== Start-up $1: exec to the first frame with text, and to the first mapped window;"
  echo "   peak RSS of the window's process ($RUNS rounds, the three in turn$( ((${#STARTUP_PRIORITY[@]})) && echo ", real-time priority"))"
  warm_up xft floor vokta
  alternate_startups xft floor vokta
  lower_priority
  print_startups xft floor vokta
  echo "ratios of the same round, median (min-max):"
  print_ratio vokta xft "vokta / least X client" "1"
  print_ratio vokta floor "vokta / FLTK floor" "1 2 3"
  print_ratio floor xft "FLTK floor / least X client" "1 3"
  echo "(goals: vokta within 1.5x of the least X client to text, within 1.1x of the FLTK floor in memory)"
  echo
}

# openbox on the benchmark's display, with its settings in a home of its
# own; ready once it answers a request (it sets the number of desktops).
start_openbox() {
  local home
  home=$(mktemp -d "$WORK/openbox.XXXXXX")
  HOME="$home" XDG_CONFIG_HOME="$home/.config" openbox >"$WORK/openbox.log" 2>&1 &
  OPENBOX_PID=$!
  for _ in $(seq 200); do
    xdotool set_num_desktops 2 2>/dev/null && [[ $(xdotool get_num_desktops 2>/dev/null) == 2 ]] && return 0
    sleep 0.05
  done
  die "openbox did not start (see $WORK/openbox.log)"
}

stop_openbox() {
  kill "$OPENBOX_PID" 2>/dev/null || true
  wait "$OPENBOX_PID" 2>/dev/null || true
}

startup() {
  startup_round "on a bare X server"
  start_openbox
  startup_round "under openbox"
  stop_openbox
}

# A home and a working folder for the file dialog: "crowded" has 10,000
# files beside busyo.bin and 200 Wine prefixes in reach (100 under ~/Games,
# 100 Bottles), "plain" busyo.bin alone.
dialog_places() {
  local where=$WORK/dialog-$1 i
  mkdir -p "$where/home/runtime" "$where/work"
  chmod 700 "$where/home/runtime"
  : >"$where/work/busyo.bin"
  [[ $1 == crowded ]] || return 0
  (cd "$where/work" && seq -f 'save%05g.dat' 10000 | xargs touch)
  for ((i = 0; i < 100; i++)); do
    mkdir -p "$where/home/Games/game$i/drive_c" "$where/home/.local/share/bottles/bottles/bottle$i/drive_c"
  done
}

# One open of the file dialog: vokta started in the folder's setting, its
# Button1 clicked, the time from the click to the dialog's first frame with
# text; then the program is stopped.
dialog_open() {
  local where=$WORK/dialog-$1 pid main
  (cd "$where/work" && exec env HOME="$where/home" XDG_CONFIG_HOME="$where/home/.config" \
    XDG_RUNTIME_DIR="$where/home/runtime" "$VOKTA") >"$WORK/dialog.log" 2>&1 &
  pid=$!
  main=$(wait_window "$pid" '.')
  sleep 0.3
  "$BIN/window_probe" click "$main" 88 284 >>"$WORK/dialog-$1.times"  # Button1 "ファイル読み込み"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

dialog() {
  local i figures setting
  echo "== File dialog: the click on ファイル読み込み to the dialog's first frame with text ($RUNS rounds,"
  echo "   in turn: 10,000 files and 200 Wine prefixes in reach, and busyo.bin alone)"
  for setting in crowded plain; do
    dialog_places "$setting"
    : >"$WORK/dialog-$setting.times"
  done
  for ((i = 0; i < RUNS; i++)); do
    if ((i % 2)); then dialog_open plain; dialog_open crowded; else dialog_open crowded; dialog_open plain; fi
  done
  for setting in crowded plain; do
    read -r -a figures < <(awk '{print $1 / 1000}' "$WORK/dialog-$setting.times" | summary)
    printf '%-30s %6.1f ms (%.1f-%.1f)\n' "$setting" "${figures[@]}"
  done
  read -r -a figures < <(paste -d ' ' "$WORK/dialog-crowded.times" "$WORK/dialog-plain.times" |
    awk '{print $1 / $3}' | summary)
  printf 'crowded / plain, same round: %.2fx (%.2f-%.2f) (goal: a few milliseconds either way)\n' "${figures[@]}"
  echo
}

# The Windows build the Wine figures are of: Release, in its own directory.
WINDOWS_BUILD="${BENCH_WINDOWS_BUILD:-$ROOT/build-bench-windows}"
build_windows() {
  local toolchain=()
  [[ -e $WINDOWS_BUILD/CMakeCache.txt ]] || toolchain=(--toolchain "$ROOT/cmake/MingwI686.cmake")
  cmake -S "$ROOT" -B "$WINDOWS_BUILD" "${toolchain[@]}" -DCMAKE_BUILD_TYPE=Release -DVOKTA_BUILD_TESTS=OFF >/dev/null
  cmake --build "$WINDOWS_BUILD" -j"$(nproc)" --target vokta labelled_window native_controls_window >/dev/null
}

# Under Wine: the Win32 floor and vokta.exe in turn, in one Wine session
# (its server and services started once, as on a desktop where Wine runs),
# each after a first start that is not counted: a warm start.
wine_startups() {
  local run=("$ROOT/tools/wine-run.sh" "$WINDOWS_BUILD/wine")
  COMMANDS=([win32]="${run[*]} $WINDOWS_BUILD/tools/bench/labelled_window.exe"
    [controls]="${run[*]} $WINDOWS_BUILD/tools/bench/native_controls_window.exe"
    [vokta.exe]="${run[*]} $WINDOWS_BUILD/shell/vokta.exe")
  echo "== Start-up under Wine: exec of wine to the first frame with text, and to the first"
  echo "   mapped window; peak RSS of the window's process ($RUNS rounds, the three in turn, warm)"
  # Wine draws the floor's 12-pixel label with 39 text-dark pixels: text
  # counts from 20 on.
  PROBE_OPTIONS="--text-pixels 20"
  warm_up win32 controls vokta.exe
  alternate_startups win32 controls vokta.exe
  print_startups win32 controls vokta.exe
  echo "ratios of the same round, median (min-max):"
  print_ratio vokta.exe win32 "vokta.exe / Win32 floor" "1 2 3"
  print_ratio vokta.exe controls "vokta.exe / its controls, bare" "1 2 3"
  print_ratio controls win32 "its controls / Win32 floor" "1 3"
  echo "(goals: vokta.exe within 1.25x of the Win32 floor to text, within 1.3x in memory;"
  echo " its controls, bare: the main window's 24 native windows made without the framework)"
  echo
}

# The scale of the Windows programs started from now on: the prefix's
# LogPixels, as a desktop's display settings set it.
wine_dpi() {
  local key
  for key in 'HKCU\Control Panel\Desktop' 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts'; do
    "$ROOT/tools/wine-run.sh" "$WINDOWS_BUILD/wine" reg add "$key" /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null ||
      die "setting LogPixels failed"
  done
}

# The context switches of all of a process's threads so far: each is a
# wakeup or a preemption.
switches() { cat /proc/"$1"/task/*/status | awk '/ctxt_switches/ {n += $2} END {print n}'; }

# One run of vokta.exe at $1 dpi with the About box open for ABOUT_SECONDS,
# the pointer off the windows or ($2 = button) resting on the box's OK
# button; prints "CPU_PERCENT WAKEUPS_PER_SECOND". $3, when given, is a file
# for the files its process opens meanwhile (strace, 2 s).
about_under_wine() {
  local dpi=$1 pointer=$2 hz main about pid cpu0 cpu1 sw0 sw1 started scale=$(($1 / 96))
  hz=$(getconf CLK_TCK)
  wine_dpi "$dpi"
  (exec "$ROOT/tools/wine-run.sh" "$WINDOWS_BUILD/wine" "$WINDOWS_BUILD/shell/vokta.exe") >>"$WORK/wine-about.log" 2>&1 &
  started=$!
  main=$(wait_visible_window --classname '^vokta\.exe$')
  pid=$(xdotool getwindowpid "$main")
  sleep 0.5
  xdotool mousemove --window "$main" $((ABOUT_BUTTON_X * scale)) $((ABOUT_BUTTON_Y * scale)) click 1
  about=$(wait_visible_window --name '^About\.\.\.$')
  sleep 0.5
  # The box's OK button: 120,268 101 x 25.
  if [[ $pointer == button ]]; then xdotool mousemove --window "$about" $((170 * scale)) $((280 * scale))
  else xdotool mousemove 0 0; fi
  sleep 1
  cpu0=$(cpu_ticks "$pid") sw0=$(switches "$pid")
  sleep "$ABOUT_SECONDS"
  cpu1=$(cpu_ticks "$pid") sw1=$(switches "$pid")
  if [[ -n ${3:-} ]]; then
    timeout -s INT 2 strace -f -p "$pid" -e trace=open,openat -o "$3" 2>/dev/null || true
  fi
  "$BIN/window_probe" close "$about"
  sleep 0.5
  "$BIN/window_probe" close "$main"
  wait "$started" || die "vokta.exe ended with status $?"
  awk -v c=$((cpu1 - cpu0)) -v w=$((sw1 - sw0)) -v hz="$hz" -v s="$ABOUT_SECONDS" \
    'BEGIN {printf "%.2f %.0f\n", 100 * c / hz / s, w / s}'
}

# Under Wine: vokta.exe's CPU while the About box scrolls, at 96 and at 192
# dpi in turn, round by round, with the pointer off the windows (resting on
# a button it has Wine poll the pointer every 10 ms for the button's hover
# look, whatever the box does: one run each way shows what that costs); and
# the files its process opens meanwhile.
wine_about() {
  local rounds=${ABOUT_ROUNDS:-3} i dpi order figures
  echo "== About box under Wine: CPU while it scrolls (${ABOUT_SECONDS}s a run, 10 frames a second;"
  echo "   $rounds rounds, 96 and 192 dpi in turn)"
  : >"$WORK/about-96" && : >"$WORK/about-192"
  for ((i = 0; i < rounds; i++)); do
    order=(96 192)
    ((i % 2)) && order=(192 96)
    for dpi in "${order[@]}"; do
      about_under_wine "$dpi" off $( ((i == 0 && dpi == 96)) && echo "$WORK/wine-about.strace") >>"$WORK/about-$dpi"
    done
  done
  for dpi in 96 192; do
    read -r -a figures < <(awk '{print $1}' "$WORK/about-$dpi" | summary)
    printf 'vokta.exe at %3d dpi, pointer off:   %.2f%% of a core (%.2f-%.2f), %s wakeups a second (goal: below 1%%)\n' \
      "$dpi" "${figures[@]}" "$(awk '{print $2}' "$WORK/about-$dpi" | summary | cut -d' ' -f1)"
  done
  for dpi in 96 192; do
    read -r -a figures < <(about_under_wine "$dpi" button)
    printf 'vokta.exe at %3d dpi, pointer on OK: %.2f%% of a core, %s wakeups a second (one run)\n' "$dpi" "${figures[@]}"
  done
  wine_dpi 96
  echo "files opened by vokta.exe in 2 s with the box open: $(grep -c 'open' "$WORK/wine-about.strace" || true)" \
    "(goal: none)"
  echo
}

# The id of the first visible window xdotool finds with these options.
wait_visible_window() {
  local id
  for _ in $(seq 600); do
    id=$(xdotool search --all --onlyvisible "$@" 2>/dev/null | head -1 || true)
    [[ -n $id ]] && echo "$id" && return 0
    sleep 0.1
  done
  die "no window $*"
}

wine_bench() {
  build_windows
  # The faces the windows ask for mapped to the IPA fonts, as in the
  # real-window tests' prefix: else Wine substitutes a face without them.
  bash "$ROOT/tests/realwindow-wine/make_prefix.sh" "$ROOT/tools/wine-run.sh" "$WINDOWS_BUILD/wine"
  "$ROOT/tools/wine-run.sh" "$WINDOWS_BUILD/wine" --session "$0" wine-session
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

# vokta-roster diff of two 1 MiB rosters, different in their last byte only
# (so that cmp too reads both to the end), against cmp: in turn, RUNS rounds.
diff_bench() {
  local a="$WORK/a.bin" b="$WORK/b.bin" i rounds="$WORK/diff-rounds"
  local trailing=$(((1 << 20) - 842 * 32))
  "$BUILD/tools/make_sample_roster" "$a" --trailing "$trailing"
  cp "$a" "$b"
  printf '\x00' | dd of="$b" bs=1 seek=$(((1 << 20) - 1)) conv=notrunc status=none
  echo "== vokta-roster diff of two 1 MiB rosters against cmp ($RUNS rounds, in turn)"
  : >"$rounds"
  for ((i = 0; i < RUNS; i++)); do
    echo "$(elapsed_us "$BUILD/cli/vokta-roster" diff "$a" "$b") $(elapsed_us cmp "$a" "$b")" >>"$rounds"
  done
  local diff_figures cmp_figures ratio
  read -r -a diff_figures < <(awk '{print $1 / 1000}' "$rounds" | summary)
  read -r -a cmp_figures < <(awk '{print $2 / 1000}' "$rounds" | summary)
  read -r -a ratio < <(awk '{print $1 / $2}' "$rounds" | summary)
  printf 'vokta-roster diff %.2f ms (%.2f-%.2f); cmp %.2f ms (%.2f-%.2f); diff / cmp %.2fx (%.2f-%.2f) (goal: 3x)\n' \
    "${diff_figures[@]}" "${cmp_figures[@]}" "${ratio[@]}"
  echo
}

# Microseconds from the start to the end of a command (its output dropped;
# a difference found is its exit status 1, not a failure).
elapsed_us() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null || (($? == 1)) || die "$1 failed"
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}

main() {
  local what=${1:-all}
  case $what in
    # Run by wine_bench inside the Wine session it holds open.
    wine-session) wine_startups; wine_about; return 0 ;;
    all | startup | dialog | work | calls | about | diff | wine) ;;
    *) die "usage: tools/bench.sh [startup|dialog|work|calls|about|diff|wine]" ;;
  esac
  for tool in Xvfb xdotool xdpyinfo strace valgrind; do
    command -v "$tool" >/dev/null || die "$tool is missing: run tools/dev.sh deps"
  done
  build
  WORK=$(mktemp -d "$BUILD/bench-work.XXXXXX")
  export WORK
  trap cleanup EXIT
  trap 'exit 130' INT TERM
  echo "vokta benchmarks: $(nproc) cores, $(uname -srm)"
  echo
  case $what in
    startup | dialog | about | wine | all) start_xvfb ;;
  esac
  [[ $what == all || $what == startup ]] && startup
  [[ $what == all || $what == dialog ]] && dialog
  [[ $what == all || $what == work ]] && work
  [[ $what == all || $what == calls ]] && calls
  [[ $what == all || $what == about ]] && about
  [[ $what == all || $what == diff ]] && diff_bench
  [[ $what == wine ]] && wine_bench
  return 0
}

main "$@"
