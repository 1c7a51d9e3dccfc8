#!/usr/bin/env bash
# Builds everything and runs every test.
#   ./test.sh              the plain build in build/
#   ./test.sh --sanitize   AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitize/
#   ./test.sh --tsan       the test programs that run threads, under ThreadSanitizer, in build-tsan/
#   ./test.sh --fuzz       the libFuzzer targets (clang) in build-fuzz/, each run for a short
#                          time on its corpus of fuzz/corpus/ (FUZZ_SECONDS, default 20)
# --build-only builds without testing, --test-only tests a tree built before; other arguments go
# to ctest.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh

kind=plain
build=1
run=1
args=()
for a in "$@"; do
  case "$a" in
    --sanitize) kind=sanitize ;;
    --tsan) kind=tsan ;;
    --fuzz) kind=fuzz ;;
    --build-only) run=0 ;;
    --test-only) build=0 ;;
    *) args+=("$a") ;;
  esac
done

dir=build
opts=()
target=()
case $kind in
  sanitize)
    dir=build-sanitize
    # Benchmarks are not run under the sanitizers, so they are not built there.
    opts=(-DTOLVANE_SANITIZE=ON -DTOLVANE_BENCH=OFF) ;;
  tsan)
    dir=build-tsan
    opts=(-DTOLVANE_TSAN=ON -DTOLVANE_BENCH=OFF)
    target=(--target tsan_tests) ;;
  fuzz)
    dir=build-fuzz
    opts=(-DTOLVANE_FUZZ=ON -DTOLVANE_BENCH=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
    target=(--target fuzz_targets) ;;
esac

if [ $build -eq 1 ]; then
  scripts/configure.sh "$dir" "${opts[@]}"
  cmake --build "$dir" -j"$(nproc)" "${target[@]}"
fi
[ $run -eq 1 ] || exit 0
if [ $kind = fuzz ]; then
  exec scripts/fuzz-smoke.sh "$dir" "${FUZZ_SECONDS:-20}"
fi
# Each test runs once: tests wait on events or log lines with deadlines, so a test that fails
# under the load of the whole suite has a fixed wait or a race somewhere to mend.
exec ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" "${args[@]}"
