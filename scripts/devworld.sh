#!/usr/bin/env bash
# Plays the development world on this machine: starts the development servers on 127.0.0.1,
# makes the app package for their ports and runs the desktop host against them, driven by a
# script of inputs. run.sh and the road test call it on a built tree.
#
#   scripts/devworld.sh [--build DIR] [--run DIR] [--input FILE] [--window] [host options...]
#
# --build: the build tree (default build/); --run: the run folder (default <build>/run) that
# keeps the servers' database, the client's storage (sdcard/), the app package and the
# screenshot last.png; --input: the script of inputs (default content/scripts/road.input);
# given more than once, the scripts are played one after the other.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
run=""
inputs=()
host_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    --run) run=$2; shift 2 ;;
    --input) inputs+=("$2"); shift 2 ;;
    *) host_args+=("$1"); shift ;;
  esac
done
run=${run:-$build/run}
[ ${#inputs[@]} -gt 0 ] || inputs=("$root/content/scripts/road.input")
mkdir -p "$run/sdcard"
run=$(cd "$run" && pwd)

server_log=$run/devserver.log
"$build/tools/devserver/tolvane-devserver" --content "$build/content" --data "$run" \
  --replies "$root/content/server/replies.json" --maps "$root/content/maps" \
  --ports-file "$run/devserver-ports.json" \
  >"$server_log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT

ready=""
for _ in $(seq 1 200); do
  ready=$(grep -m1 "devserver ready" "$server_log" || true)
  [ -n "$ready" ] && break
  if ! kill -0 "$server" 2>/dev/null; then
    echo "devworld: the development servers did not start:" >&2
    cat "$server_log" >&2
    exit 1
  fi
  sleep 0.05
done
if [ -z "$ready" ]; then
  echo "devworld: the development servers did not report ready within 10 s" >&2
  exit 1
fi
port() { sed -n "s/.*$1=\([0-9]*\).*/\1/p" <<<"$ready"; }
http=$(port http)
login=$(port login)
game=$(port game)
echo "devworld: servers on 127.0.0.1 (update http $http, login $login, game $game), log $server_log"

"$build/tools/content/tolvane-content" package --assets "$build/content/app/assets" \
  --http-port "$http" --login-port "$login" --game-port "$game" --out "$run/tolvane.apk"

# The client keeps the update address of its first run in its resource folder; when the
# servers had to move to other ports, point the kept copy at the new ones.
for kept in "$run"/sdcard/zorawen*/localVersion.xml; do
  [ -f "$kept" ] && sed -i "s#http://127\.0\.0\.1:[0-9]*/#http://127.0.0.1:$http/#" "$kept"
done

# The SDK stand-in logs in with the servers' development token.
token=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["devToken"])' \
  "$root/content/server/devserver.json")
sed "s|@DEV_TOKEN@|$token|" "$root/content/host/devworld.properties" >"$run/host.properties"
chmod 600 "$run/host.properties"

# Screenshot steps may name files in the run folder as @RUN@/<name>. The scripts are read
# whole before the run folder's copy is written, which may be one of them.
name=""
steps=""
for input in "${inputs[@]}"; do
  name=${name:+$name+}$(basename "$input" .input)
  steps+=$(sed "s|@RUN@|$run|g" "$input")$'\n'
done
script=$run/$name.input
printf '%s' "$steps" >"$script"

status=0
"$build/host/tolvane-host" --storage "$run/sdcard" --app-package "$run/tolvane.apk" \
  --properties "$run/host.properties" --screenshot "$run/last.png" --input "$script" \
  "${host_args[@]}" || status=$?
echo "devworld: screenshot $run/last.png; client log $(ls "$run"/sdcard/zorawen*/zorawen_log.txt 2>/dev/null | head -1)"
exit $status
