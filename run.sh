#!/usr/bin/env bash
# Builds the library, the sample content and the development servers, then plays the game on
# this machine: the servers on 127.0.0.1 and the desktop host driven through the login road
# and into the world by content/scripts/road.input and world.input (see docs/devworld.md).
#   ./run.sh                 headless; one line per state reached, build/run/last.png at the end
#   ./run.sh --window        the same in a window, then the game is left to mouse and keyboard
#   ./run.sh --no-servers    the client alone, as the app starts without a network
# Other options go to the host: --frames N, --screenshot FILE, --size WxH, --input FILE, ...
set -euo pipefail
cd "$(dirname "$0")"
servers=1
args=()
script_given=0
for a in "$@"; do
  if [ "$a" = "--no-servers" ]; then servers=0; else args+=("$a"); fi
  [ "$a" = "--input" ] && script_given=1
done
scripts/install-deps.sh
# The same flags as ./test.sh, so that one tree serves both.
scripts/configure.sh build
if [ $servers -eq 0 ]; then
  cmake --build build -j"$(nproc)" --target tolvane tolvane_host >/dev/null
  exec build/host/tolvane-host "${args[@]}"
fi
cmake --build build -j"$(nproc)" --target tolvane tolvane_host tolvane_content tolvane-content \
  tolvane-devserver >/dev/null
if [ $script_given -eq 0 ]; then
  args=(--input content/scripts/road.input --input content/scripts/world.input "${args[@]}")
fi
exec scripts/devworld.sh "${args[@]}"
