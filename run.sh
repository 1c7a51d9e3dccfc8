#!/usr/bin/env bash
# Builds the library and starts the desktop host, which loads it as the app would on a device.
# Options go to the host: --frames N, --screenshot FILE, --size WxH, --window (see README).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target tolvane tolvane_host >/dev/null
exec build/host/tolvane-host "$@"
