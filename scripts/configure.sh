#!/usr/bin/env bash
# Configures a build tree with the flags that run.sh and test.sh share, so that one tree built
# by either serves the other without a rebuild.
#   scripts/configure.sh DIR [cmake options...]
# Line tables only (-g1): reports keep their file and line, and the trees fit smaller disks.
set -euo pipefail
dir=$1
shift
root=$(cd "$(dirname "$0")/.." && pwd)
flags="-O2 -g1 -DNDEBUG"
for a in "$@"; do
  # The sanitizer builds optimise less: their compile time grows steeply with the optimiser's
  # work on instrumented code, and -O1 keeps reports readable.
  case "$a" in -DTOLVANE_SANITIZE=ON | -DTOLVANE_TSAN=ON | -DTOLVANE_FUZZ=ON) flags="-O1 -g1 -DNDEBUG" ;; esac
done
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$flags" -DCMAKE_C_FLAGS_RELWITHDEBINFO="$flags" "$@" >/dev/null
