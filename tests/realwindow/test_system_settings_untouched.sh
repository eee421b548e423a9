#!/usr/bin/env bash
# vokta writes nothing under /etc when it starts and closes, even where it
# could (run as root): every write to /etc lands in an overlay of its own,
# in a mount namespace of this test, and the overlay must stay empty.
# Without the rights to make the namespace there is nothing to test (77).
#   test_system_settings_untouched.sh PATH-TO-VOKTA
if [[ -z ${RW_IN_OVERLAY:-} ]]; then
  [[ $(id -u) == 0 ]] || exit 77
  overlay=$(mktemp -d)
  mkdir "$overlay/upper" "$overlay/work"
  RW_IN_OVERLAY=$overlay unshare -m bash -c \
    'mount -t overlay overlay -o "lowerdir=/etc,upperdir=$RW_IN_OVERLAY/upper,workdir=$RW_IN_OVERLAY/work" /etc &&
     exec bash "$0" "$@"' "$0" "$@"
  status=$?
  rm -rf "$overlay"
  exit $status
fi
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program=${1:?usage: test_system_settings_untouched.sh PATH-TO-VOKTA}

rw_setup
rw_start_xvfb
rw_start "$program"
rw_wait_window "ヴォクタル"
rw_close "$RW_WINDOW"
rw_wait_exit 10
[[ $RW_EXIT == 0 ]] || rw_fail "exit code $RW_EXIT after the close box: $(cat "$RW_TMP/program.log")"
written=$(cd "$RW_IN_OVERLAY/upper" && find . -mindepth 1)
[[ -z $written ]] || rw_fail "vokta wrote under /etc: $written"
rw_log "ok"
