#!/usr/bin/env bash
# Safety gates, run by CI beside the test suite; a developer can run them alone:
#   tools/safety-gates.sh            both gates below, side by side
#   tools/safety-gates.sh sanitize   the headless tests under AddressSanitizer and
#                                    UndefinedBehaviorSanitizer (./build-asan)
#   tools/safety-gates.sh fuzz       every libFuzzer target for its number of runs
#                                    (FUZZ_RUNS below, times FUZZ_TIMES, default 1),
#                                    built with clang (./build-fuzz), as many at once
#                                    as there are cores
# Any crash, leak, sanitizer report or broken invariant fails the gate.
# SANITIZE_BUILD and FUZZ_BUILD choose other build directories.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SANITIZE_BUILD="${SANITIZE_BUILD:-$ROOT/build-asan}"
FUZZ_BUILD="${FUZZ_BUILD:-$ROOT/build-fuzz}"
FUZZ_TIMES="${FUZZ_TIMES:-1}"
# The inputs each fuzz target runs: some 15 s of one core here. A count, not
# a time, so that the gate does the same work on a slow or busy machine as
# on a fast one, and costs CI the same.
declare -A FUZZ_RUNS=(
  [str_to_int]=1000000 [backup_name]=500000 [registry_hive]=400000
  [window_description]=150000 [roster_load]=5000 [csv_import]=2500
)
JOBS="$(nproc)"

export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

die() {
  echo "safety-gates.sh: $*" >&2
  exit 1
}

# Unoptimised, with the line tables the reports name lines by and no
# further debug information: it builds in two thirds of the time, and the
# sanitizers see every access as written.
sanitize() {
  "$ROOT/tools/dev.sh" configure "$SANITIZE_BUILD" -DVOKTA_SANITIZE=ON -DVOKTA_BUILD_GUI=OFF \
    -DVOKTA_BUILD_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1
  cmake --build "$SANITIZE_BUILD" -j"$JOBS"
  ctest --test-dir "$SANITIZE_BUILD" --output-on-failure -j"$JOBS"
}

# Runs target for its runs from its committed seeds; what it learns goes
# to a working corpus in the build directory, a failing input to artifacts/.
# The fuzzer's progress goes to logs/NAME.log, shown in full only on failure.
fuzz_target() {
  local name=$1
  local work="$FUZZ_BUILD/corpus/$name" artifacts="$FUZZ_BUILD/artifacts" log="$FUZZ_BUILD/logs/$name.log"
  local runs=$((FUZZ_RUNS[$name] * FUZZ_TIMES))
  mkdir -p "$work" "$artifacts" "$FUZZ_BUILD/logs"
  rm -f "$log.failed"
  if ! "$FUZZ_BUILD/tests/fuzz/fuzz_$name" -runs="$runs" -timeout=10 \
      -print_final_stats=1 -artifact_prefix="$artifacts/$name-" \
      "$work" "$ROOT/tests/fuzz/corpus/$name" >"$log" 2>&1; then
    cat "$log" >&2
    echo "safety-gates.sh: fuzz target $name failed; its input is in $artifacts/ (replay: $FUZZ_BUILD/tests/fuzz/fuzz_$name FILE)" >&2
    touch "$log.failed"
    return 0
  fi
  echo "safety-gates.sh: fuzzed $name: $(grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$log" | tr -s ' \n' ' ')"
}

# Built optimised as releases are, with line tables for the reports and
# assertions kept. The targets run as many at once as there are cores, each
# for its full runs; every one runs even when another fails.
fuzz() {
  "$ROOT/tools/dev.sh" configure "$FUZZ_BUILD" -DCMAKE_CXX_COMPILER=clang++ -DVOKTA_FUZZ=ON \
    -DVOKTA_BUILD_GUI=OFF -DVOKTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE=-gline-tables-only
  cmake --build "$FUZZ_BUILD" -j"$JOBS" --target fuzz_targets
  local corpus names=() name
  for corpus in "$ROOT"/tests/fuzz/corpus/*/; do
    name=$(basename "$corpus")
    [[ -n ${FUZZ_RUNS[$name]:-} ]] || die "fuzz target $name has no count in FUZZ_RUNS"
    names+=("$name")
  done
  [[ ${#names[@]} -gt 0 ]] || die "no fuzz corpus under tests/fuzz/corpus/"
  echo "safety-gates.sh: fuzzing ${#names[@]} targets, $JOBS at once"
  for name in "${names[@]}"; do
    while [[ $(jobs -rp | wc -l) -ge $JOBS ]]; do
      wait -n || true
    done
    fuzz_target "$name" &
  done
  wait
  local failed=("$FUZZ_BUILD"/logs/*.log.failed)
  [[ ! -e ${failed[0]} ]] || die "fuzz targets failed: ${failed[*]}"
  echo "safety-gates.sh: ${#names[@]} fuzz targets ran their inputs without a finding"
}

# Both gates side by side, each into a log of its own shown whole as it ends.
both() {
  mkdir -p "$SANITIZE_BUILD" "$FUZZ_BUILD"
  sanitize >"$SANITIZE_BUILD/gate.log" 2>&1 &
  local sanitizer=$!
  fuzz >"$FUZZ_BUILD/gate.log" 2>&1 &
  local fuzzer=$!
  local failed=()
  wait "$sanitizer" || failed+=(sanitize)
  cat "$SANITIZE_BUILD/gate.log"
  wait "$fuzzer" || failed+=(fuzz)
  cat "$FUZZ_BUILD/gate.log"
  [[ ${#failed[@]} -eq 0 ]] || die "failed gates: ${failed[*]}"
}

"$ROOT/tools/dev.sh" deps
case "${1:-all}" in
  sanitize) sanitize ;;
  fuzz) fuzz ;;
  all) both ;;
  *) die "usage: tools/safety-gates.sh [sanitize|fuzz]" ;;
esac
