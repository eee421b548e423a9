#!/usr/bin/env bash
# Runs one real-window scenario through one driver:
#   run.sh PROGRAM DRIVER SCENARIO [GENERATOR]
# PROGRAM is the editor under test (vokta or vokta.exe), DRIVER "fltk" or
# "wine" (drivers/DRIVER.sh), SCENARIO the name of SCENARIO.sh beside this
# file, GENERATOR the sample roster generator of the same build. The
# scenario sees only the driver's sc_* verbs and the steps of steps.sh.
set -u
SC_HOME="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
usage="usage: run.sh PROGRAM DRIVER SCENARIO [GENERATOR]"
SC_PROGRAM=${1:?$usage}
SC_DRIVER=${2:?$usage}
SC_SCENARIO=${3:?$usage}
SC_GENERATOR=${4:-}
[[ -f $SC_HOME/drivers/$SC_DRIVER.sh ]] || { echo "run.sh: no driver $SC_DRIVER" >&2; exit 2; }
[[ -f $SC_HOME/$SC_SCENARIO.sh ]] || { echo "run.sh: no scenario $SC_SCENARIO" >&2; exit 2; }
RW_TEST_NAME="$SC_SCENARIO.$SC_DRIVER"

# A scenario that cannot be read fails: it never passes unrun.
source "$SC_HOME/drivers/$SC_DRIVER.sh" || exit 1
source "$SC_HOME/steps.sh" || exit 1
source "$SC_HOME/$SC_SCENARIO.sh"
sc_log "ok"
