#!/usr/bin/env bash
# Runs a Windows program under Wine, apart from the user's own Wine and files:
#   tools/wine-run.sh ROOT [PROGRAM [ARGUMENT...]]
# ROOT, a folder in the build tree, holds the Wine prefix (made by the first
# run with wineboot, reused by every later one) and the HOME and XDG folders
# Wine is given. Without PROGRAM only the prefix is made. The exit status is
# the program's. The build uses this as CMAKE_CROSSCOMPILING_EMULATOR.
set -euo pipefail

if [[ $# -lt 1 ]]; then
  echo "usage: tools/wine-run.sh ROOT [PROGRAM [ARGUMENT...]]" >&2
  exit 2
fi
mkdir -p "$1"
root="$(cd "$1" && pwd)"
shift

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
    env -u DISPLAY -u WAYLAND_DISPLAY wineboot --init
    wineserver --wait
    touch "$made"
  fi
  exec {lock}>&-
}

[[ -e $made ]] || make_prefix
[[ $# -gt 0 ]] || exit 0
exec wine "$@"
