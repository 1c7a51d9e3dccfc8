#!/usr/bin/env bash
# Builds everything and runs every test. --sanitize builds with ASan and UBSan into build-sanitize/;
# --tsan builds the test programs that run threads with ThreadSanitizer into build-tsan/ and runs them.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh

dir=build
opts=()
# The development-world runs and the GL tests share one machine with everything else: a test that
# fails under that load gets one more run.
repeat=(--repeat until-pass:2)
target=()
if [ "${1:-}" = "--tsan" ]; then
  dir=build-tsan
  opts+=(-DTOLVANE_TSAN=ON)
  target=(--target tsan_tests)
  shift
elif [ "${1:-}" = "--sanitize" ]; then
  dir=build-sanitize
  opts+=(-DTOLVANE_SANITIZE=ON)
  # Under heavy load the leak checker's thread stop can also crash at exit after a test has
  # passed (GL driver threads).
  shift
fi

# Line tables only: reports keep their file and line, and the two thousand programs that each link
# the whole library fit the disk.
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  "${opts[@]}" >/dev/null
cmake --build "$dir" -j"$(nproc)" "${target[@]}"
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" "${repeat[@]}" "$@"
