#!/usr/bin/env bash
# Runs a Windows program under Wine, apart from the user's own Wine and files:
#   tools/wine-run.sh ROOT [PROGRAM [ARGUMENT...]]
#   tools/wine-run.sh ROOT --session COMMAND [ARGUMENT...]
# ROOT, a folder in the build tree, holds the Wine prefix (made by the first
# run with wineboot, reused by every later one) and the HOME and XDG folders
# Wine is given. Without PROGRAM only the prefix is made. The exit status is
# the program's. The build uses this as CMAKE_CROSSCOMPILING_EMULATOR.
#
# With --session the host COMMAND (a ctest run) runs while a Windows program
# keeps Wine's session open. Wine stops its service processes when the last
# program ends and starts them again for the next, a second or more each
# time: a test run of many short programs is ten times faster with them kept.
set -euo pipefail

if [[ $# -lt 1 ]]; then
  echo "usage: tools/wine-run.sh ROOT [PROGRAM [ARGUMENT...] | --session COMMAND [ARGUMENT...]]" >&2
  exit 2
fi
mkdir -p "$1"
root="$(cd "$1" && pwd)"
shift

# The command prompt waits for input on a pipe that stays open until the
# command has ended, and then ends with it.
if [[ ${1:-} == --session ]]; then
  shift
  exec {holder}> >(exec "$0" "$root" cmd.exe >/dev/null 2>&1)
  holder_pid=$!
  # Wine's server and service processes keep the output of the program that
  # started them: started by a test program, they would hold its output pipe
  # open and ctest would wait for it forever. A program of the session's own
  # starts them, if the holder has not yet, before any test runs.
  "$0" "$root" cmd.exe /c exit </dev/null >/dev/null 2>&1 {holder}>&-
  # The command does not get the holder's pipe: a process it leaves behind
  # would keep the session open.
  status=0
  "$@" {holder}>&- || status=$?
  exec {holder}>&-
  wait "$holder_pid" || true
  exit "$status"
fi

export WINEPREFIX="$root/prefix"
export WINEARCH=win32
export WINEDEBUG=-all
# No prompts to install Mono or Gecko, and no menu entries or file types
# written for the programs run.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export HOME="$root/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
export XDG_CACHE_HOME="$HOME/.cache" XDG_STATE_HOME="$HOME/.local/state"
export XDG_RUNTIME_DIR="$root/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

made="$WINEPREFIX/.made-by-wineboot"

# The build and ctest start programs in parallel: the first makes the
# prefix, the others wait on the lock. A prefix left half made is redone.
make_prefix() {
  local lock
  exec {lock}>"$root/prefix.lock"
  flock "$lock"
  if [[ ! -e $made ]]; then
    rm -rf "$WINEPREFIX"
    # Its messages are kept out of the first program's output.
    if ! env -u DISPLAY -u WAYLAND_DISPLAY wineboot --init >"$root/wineboot.log" 2>&1; then
      cat "$root/wineboot.log" >&2
      exit 1
    fi
    # A crash prints its backtrace and ends the run; on a display Wine's
    # crash dialog would wait for a click instead.
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null
    wineserver --wait
    touch "$made"
  fi
  exec {lock}>&-
}

[[ -e $made ]] || make_prefix
[[ $# -gt 0 ]] || exit 0
exec wine "$@"
