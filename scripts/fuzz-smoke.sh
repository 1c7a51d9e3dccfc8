#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a short fixed time on its corpus, several at once.
#   scripts/fuzz-smoke.sh BUILD_DIR [SECONDS]
# FUZZ_SEED (default 1) fixes the mutations, so a run repeats what an earlier run on the same
# tree did (a slower machine runs a prefix of it); set another seed to explore further.
# The kept corpus is fuzz/corpus/<name>/ (read only here); fuzz/corpus/<name>.options holds a
# target's own flags and fuzz/corpus/<name>.asan its sanitizer options, if it has any. What a
# run adds goes to a work folder of the build tree. A crash, a sanitizer report, a leak or a time-out fails the run, and its
# input is kept in BUILD_DIR/fuzz-artifacts/.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
seconds=${2:-20}
seed=${FUZZ_SEED:-1}
work=$build/fuzz-work
artifacts=$build/fuzz-artifacts
rm -rf "$work"
mkdir -p "$work" "$artifacts"

# One target per fuzz/<name>_fuzz.cpp; every one must have been built.
targets=()
for src in "$root"/fuzz/*_fuzz.cpp; do
  name=$(basename "$src" _fuzz.cpp)
  exe=$build/fuzz/fuzz_$name
  if [ ! -x "$exe" ]; then
    echo "fuzz-smoke: $exe was not built" >&2
    exit 1
  fi
  targets+=("$exe")
done

run_one() {
  local exe=$1 name
  name=$(basename "$exe")
  name=${name#fuzz_}
  local corpus=$root/fuzz/corpus/$name
  mkdir -p "$work/$name"
  local dirs=("$work/$name")
  [ -d "$corpus" ] && dirs+=("$corpus")
  local flags=() asan=detect_leaks=1
  [ -f "$root/fuzz/corpus/$name.options" ] && read -r -a flags <"$root/fuzz/corpus/$name.options"
  # A target's own sanitizer options (fuzz/corpus/<name>.asan), after the defaults.
  [ -f "$root/fuzz/corpus/$name.asan" ] && asan="$asan:$(head -n1 "$root/fuzz/corpus/$name.asan")"
  # The fuzz tree's UndefinedBehaviorSanitizer recovers (its compile flags are shared with the
  # cache); here its first report ends the run, with the stack that led to it.
  if ASAN_OPTIONS=$asan UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 "$exe" -max_total_time="$seconds" -seed="$seed" -timeout=25 \
      -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$artifacts/$name-" "${flags[@]}" \
      "${dirs[@]}" >"$work/$name.log" 2>&1; then
    echo "fuzz-smoke: $name passed ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$work/$name.log" | grep -o '[0-9]*$') runs)"
  else
    echo "fuzz-smoke: $name FAILED; the end of its log:"
    tail -n 60 "$work/$name.log"
    return 1
  fi
}

jobs=$(nproc)
status=0
pids=()
for exe in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 0.5; done
  run_one "$exe" &
  pids+=($!)
done
for p in "${pids[@]}"; do wait "$p" || status=1; done
exit $status
