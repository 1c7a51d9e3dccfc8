#!/usr/bin/env bash
# Plays the development world on this machine: starts the development servers on 127.0.0.1,
# makes the app package for their ports and runs the desktop host against them, driven by a
# script of inputs. run.sh and the road test call it on a built tree.
#
#   scripts/devworld.sh [--build DIR] [--run DIR] [--input FILE] [--account NAME]
#                       [--second-input FILE] [--second-account NAME] [--no-servers] [--window]
#                       [host options...]
#
# --build: the build tree (default build/); --run: the run folder (default <build>/run) that
# keeps the servers' database, the client's storage (sdcard/), the app package and the
# screenshot last.png; --input: the script of inputs (default content/scripts/road.input);
# given more than once, the scripts are played one after the other. --account: the account the
# SDK stand-in logs in (default the one of content/host/devworld.properties).
# --second-input: a second client runs at the same time against the same servers with these
# scripts (given more than once, played in order), its own storage (sdcard2/), its own account
# (--second-account, default dev0002) and its own screenshot last2.png; its output lines start
# with "second: ". The exit status is the first failure: the first client's (the second is then
# stopped), else the second's.
# --no-servers: the client alone, as the app starts without a network: no servers are started,
# the package names ports that nothing listens on, and the default script is
# content/scripts/offline.input (the update finds no server, its skip button leads to the login
# screen, which says that the login server cannot be reached).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
run=""
inputs=()
second_inputs=()
account=""
second_account=dev0002
servers=1
host_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    --run) run=$2; shift 2 ;;
    --input) inputs+=("$2"); shift 2 ;;
    --account) account=$2; shift 2 ;;
    --second-input) second_inputs+=("$2"); shift 2 ;;
    --second-account) second_account=$2; shift 2 ;;
    --no-servers) servers=0; shift ;;
    *) host_args+=("$1"); shift ;;
  esac
done
for name in "$account" "$second_account"; do
  if ! [[ "$name" =~ ^[A-Za-z0-9_]*$ ]]; then
    echo "devworld: an account name is letters, digits and _ only: $name" >&2
    exit 2
  fi
done
run=${run:-$build/run}
if [ ${#inputs[@]} -eq 0 ]; then
  if [ $servers -eq 1 ]; then inputs=("$root/content/scripts/road.input"); else inputs=("$root/content/scripts/offline.input"); fi
fi
# A script that cannot be read would otherwise leave an empty run that ends at once, and well.
for input in "${inputs[@]}" "${second_inputs[@]}"; do
  if ! [ -f "$input" ] || ! [ -r "$input" ]; then
    echo "devworld: cannot read the input script $input" >&2
    exit 2
  fi
done
if [ $servers -eq 0 ] && [ ${#second_inputs[@]} -gt 0 ]; then
  echo "devworld: a second client needs the servers; --no-servers runs the client alone" >&2
  exit 2
fi
mkdir -p "$run/sdcard"
[ ${#second_inputs[@]} -eq 0 ] || mkdir -p "$run/sdcard2"
run=$(cd "$run" && pwd)

# One run per run folder: the servers' database, ports file and log, the package and the
# client's storage are all its own. The lock is held by this script and what it starts, and
# goes with the last of them.
exec 9>"$run/.lock"
if ! flock -n 9; then
  echo "devworld: $run is in use by another run; wait for it to end, or give this one a" \
    "folder of its own with --run DIR" >&2
  exit 3
fi

server_log=$run/devserver.log
if [ $servers -eq 1 ]; then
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
else
  # Ports that nothing listens on: each is free when asked, and no server of this run takes it.
  read -r http login game < <(python3 -c '
import socket
socks = [socket.socket() for _ in range(3)]
for s in socks:
    s.bind(("127.0.0.1", 0))
print(*[s.getsockname()[1] for s in socks])
for s in socks:
    s.close()')
  echo "devworld: no servers; the client is pointed at 127.0.0.1 ports $http, $login and $game, where nothing listens"
fi

# The package carries a version of its content; a client storage that copied the resources of
# other content forgets them, so the client copies this content's on its next start.
# The content is the build tree's, shared by every run: it is packed while no build of run.sh
# rewrites it (run.sh holds this lock alone while it builds), so the package is one content.
(
  flock -s 8
  "$build/tools/content/tolvane-content" package --assets "$build/content/app/assets" \
    --http-port "$http" --login-port "$login" --game-port "$game" --out "$run/tolvane.apk" \
    --storage "$run/sdcard" --storage "$run/sdcard2"
) 8>"$build/.content.lock"

# The client keeps the update address of its first run in its resource folder; when the
# servers had to move to other ports, point the kept copy at the new ones.
for kept in "$run"/sdcard/zorawen*/localVersion.xml "$run"/sdcard2/zorawen*/localVersion.xml; do
  [ -f "$kept" ] && sed -i "s#http://127\.0\.0\.1:[0-9]*/#http://127.0.0.1:$http/#" "$kept"
done

# The SDK stand-in logs in with the servers' development token.
token=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["devToken"])' \
  "$root/content/server/devserver.json")
# properties FILE [ACCOUNT]: the host's device values with the token and, when given, the
# account the SDK stand-in logs in.
properties() {
  (
    umask 077
    sed -e "s|@DEV_TOKEN@|$token|" \
      ${2:+-e "s|^sdk\.userId=.*|sdk.userId=$2|" -e "s|^sdk\.userName=.*|sdk.userName=$2|"} \
      "$root/content/host/devworld.properties" >"$1"
  )
  chmod 600 "$1"
}
properties "$run/host.properties" "$account"

# Screenshot steps may name files in the run folder as @RUN@/<name>. The scripts are read
# whole before the run folder's copy is written, which may be one of them.
# script OUT-PREFIX FILE...: the scripts as one file; prints its path.
script() {
  local prefix=$1 name="" steps="" input
  shift
  for input in "$@"; do
    name=${name:+$name+}$(basename "$input" .input)
    steps+=$(sed "s|@RUN@|$run|g" "$input")$'\n'
  done
  printf '%s' "$steps" >"$run/$prefix$name.input"
  echo "$run/$prefix$name.input"
}
first_script=$(script "" "${inputs[@]}")

second=""
if [ ${#second_inputs[@]} -gt 0 ]; then
  properties "$run/host2.properties" "$second_account"
  second_script=$(script second- "${second_inputs[@]}")
  "$build/host/tolvane-host" --storage "$run/sdcard2" --app-package "$run/tolvane.apk" \
    --properties "$run/host2.properties" --screenshot "$run/last2.png" --input "$second_script" \
    "${host_args[@]}" > >(sed -u 's/^/second: /') 2>&1 &
  second=$!
  trap 'kill "$second" 2>/dev/null || true; kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT
fi

status=0
"$build/host/tolvane-host" --storage "$run/sdcard" --app-package "$run/tolvane.apk" \
  --properties "$run/host.properties" --screenshot "$run/last.png" --input "$first_script" \
  "${host_args[@]}" || status=$?
echo "devworld: screenshot $run/last.png; client log $(ls "$run"/sdcard/zorawen*/zorawen_log.txt 2>/dev/null | head -1)"
if [ -n "$second" ]; then
  # A first client that failed leaves the second waiting for turns that never come: it is
  # stopped, and the first one's status tells what went wrong.
  if [ "$status" -ne 0 ]; then
    kill "$second" 2>/dev/null || true
    wait "$second" || true
  else
    wait "$second" || status=$?
  fi
  echo "devworld: second client: screenshot $run/last2.png; client log $(ls "$run"/sdcard2/zorawen*/zorawen_log.txt 2>/dev/null | head -1)"
fi
exit $status
