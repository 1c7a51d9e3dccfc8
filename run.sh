#!/usr/bin/env bash
# Builds the library, the sample content and the development servers, then plays the game on
# this machine: the servers on 127.0.0.1 and the desktop host driven through the login road
# and into the world by content/scripts/road.input and world.input (see docs/devworld.md).
#   ./run.sh                 headless; one line per state reached, build/run/last.png at the end
#   ./run.sh --window        the same in a window, then the game is left to mouse and keyboard
#   ./run.sh --no-servers    the client alone, as the app starts without a network: the update
#                            finds no server, its skip button leads to the login screen, which
#                            says that the login server cannot be reached (content/scripts/offline.input)
# Other options go to the host: --frames N, --screenshot FILE, --size WxH, --input FILE, ...
# One run at a time uses a run folder (build/run, or RUN_DIR): a second is refused with a message.
# The run folder's client copies the content again after a content change (the package names the
# version of its content), keeping the account and its characters.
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
# A second run in this checkout is refused before it builds (devworld.sh holds the run folder's
# lock for the whole run); RUN_DIR gives a run a folder of its own.
run_dir=${RUN_DIR:-build/run}
if [ -e "$run_dir/.lock" ] && ! flock -n "$run_dir/.lock" true; then
  echo "run.sh: $run_dir is in use by another run; wait for it to end, or start this one with" \
    "RUN_DIR=<folder> ./run.sh" >&2
  exit 3
fi
# The same flags as ./test.sh, so that one tree serves both.
scripts/configure.sh build
targets=(tolvane tolvane_host tolvane_content tolvane-content)
[ $servers -eq 0 ] || targets+=(tolvane-devserver)
# The build tree is shared by every run: one builds at a time, and a run of devworld.sh packs
# its content only while no build is rewriting it (the same lock, shared). The content steps
# take the lock themselves (a build started by hand); this build holds it already and says so.
(
  flock -x 8
  export TOLVANE_CONTENT_LOCK_HELD="$PWD/build/.content.lock"
  cmake --build build -j"$(nproc)" --target "${targets[@]}" >/dev/null
) 8>build/.content.lock
if [ $servers -eq 0 ]; then
  # The app package as the development world makes it, pointed at ports where nothing listens.
  exec scripts/devworld.sh --run "$run_dir" --no-servers "${args[@]}"
fi
if [ $script_given -eq 0 ]; then
  args=(--input content/scripts/road.input --input content/scripts/world.input "${args[@]}")
fi
exec scripts/devworld.sh --run "$run_dir" "${args[@]}"
