# Runs the sourcing test script again inside a session bus of its own, whose
# accessibility bus (started by its launcher) keeps its sockets in a home of
# its own, apart from other tests' and the user's; their settings stay in
# memory, in no dconf database. Source it, then call
#   rw_in_own_session_bus "$0" "$@"
# at the top of the script: outside the bus it runs the script inside one
# and exits with its status; inside, it returns. Skipped (77) without
# dbus-run-session or the AT-SPI bus launcher.
rw_in_own_session_bus() {
  [[ -n ${RW_SESSION_BUS:-} ]] && return 0
  command -v dbus-run-session >/dev/null && [[ -x /usr/libexec/at-spi-bus-launcher ]] ||
    { echo "no dbus-run-session or AT-SPI bus launcher: skipped"; exit 77; }
  local script=$1 bus_home status
  shift
  bus_home=$(mktemp -d "${TMPDIR:-/tmp}/vokta-rw-bus.XXXXXX")
  mkdir -m 700 "$bus_home/runtime"
  status=0
  RW_SESSION_BUS=1 GSETTINGS_BACKEND=memory HOME="$bus_home" XDG_RUNTIME_DIR="$bus_home/runtime" \
    dbus-run-session -- bash "$script" "$@" || status=$?
  rm -rf "$bus_home"
  exit "$status"
}
