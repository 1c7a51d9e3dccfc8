#!/usr/bin/env bash
# Plays every run of the development world (content/scripts/runs.txt), each on a fresh run
# folder <out>/<name>/, and writes one page of all their screenshots, <out>/index.html, with
# each run's status, in the order the screenshots were taken.
#
#   scripts/devworld-all.sh [--build DIR] [--out DIR] [--jobs N] [--size WxH] [NAME...]
#
# --build: the built tree (default build/); --out: where the runs go (default <build>/run-all,
# emptied first); --jobs: runs played at once (default 2: each run is a software-rendered game
# at 40 frames a second); --size: the clients' surface (default the host's, 1280x720; 1024x768
# shows a 4:3 screen); NAME: only these runs. The exit status is 1 when a run failed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
out=""
jobs=2
size=""
only=()
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    --out) out=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --size)
      [[ "$2" =~ ^[1-9][0-9]*x[1-9][0-9]*$ ]] || { echo "devworld-all: --size needs WxH" >&2; exit 2; }
      size=$2; shift 2 ;;
    -*) echo "devworld-all: unknown option $1" >&2; exit 2 ;;
    *) only+=("$1"); shift ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "devworld-all: --jobs needs a number above 0" >&2
  exit 2
fi
out=${out:-$build/run-all}
manifest=$root/content/scripts/runs.txt

# The runs to play: "<name> <devworld.sh arguments>" a line.
plan=$(python3 - "$manifest" "$root/content/scripts" "${only[@]}" <<'PY'
import os, re, sys
manifest, scripts, only = sys.argv[1], sys.argv[2], set(sys.argv[3:])
seen = set()
for n, line in enumerate(open(manifest, encoding="utf-8"), 1):
    words = line.split("#", 1)[0].split()
    if not words:
        continue
    if len(words) < 3 or not re.fullmatch(r"[a-z0-9_-]+", words[0]):
        sys.exit(f"{manifest}:{n}: a run is <name> <account, - or !> <script>...")
    name, account, rest = words[0], words[1], words[2:]
    seen.add(name)
    if only and name not in only:
        continue
    # "!" plays the client alone, without the servers.
    args = [] if account == "-" else ["--no-servers"] if account == "!" else ["--account", account]
    flag = "--input"
    for w in rest:
        if w.endswith(":"):
            args += ["--second-account", w[:-1]]
            flag = "--second-input"
            continue
        path = os.path.join(scripts, w + ".input")
        if not os.path.isfile(path):
            sys.exit(f"{manifest}:{n}: no script {path}")
        args += [flag, path]
    for a in args:
        if not re.fullmatch(r"[A-Za-z0-9_./+-]+", a):
            sys.exit(f"{manifest}:{n}: {a} is not a plain name")
    print(name, " ".join(args))
missing = only - seen
if missing:
    sys.exit("devworld-all: no such run: " + " ".join(sorted(missing)))
PY
)
rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)

# play NAME ARGS...: one run; its output in <out>/<name>.log, its status in <out>/<name>.status.
play() {
  local name=$1 start status=0
  shift
  start=$(date +%s)
  "$root/scripts/devworld.sh" --build "$build" --run "$out/$name" "$@" ${size:+--size "$size"} >"$out/$name.log" 2>&1 || status=$?
  echo "$status $(($(date +%s) - start))" >"$out/$name.status"
  echo "devworld-all: $name $([ "$status" = 0 ] && echo done || echo "failed ($status)") in $(($(date +%s) - start)) s"
}
export -f play
export root build out size
printf '%s\n' "$plan" | xargs -P "$jobs" -L 1 bash -c 'play "$@"' _

python3 - "$out" "$plan" <<'PY'
import html, os, re, sys
out, plan = sys.argv[1], sys.argv[2]
names = [l.split()[0] for l in plan.splitlines() if l.strip()]
shot = re.compile(r"^(second: )?screenshot (\S+\.png)")
parts, failed = [], 0
for name in names:
    status, secs = (open(os.path.join(out, name + ".status")).read().split() + ["?", "?"])[:2]
    ok = status == "0"
    failed += not ok
    shots = []
    for line in open(os.path.join(out, name + ".log"), encoding="utf-8", errors="replace"):
        m = shot.match(line.strip())
        if m and os.path.isfile(m.group(2)) and m.group(2) not in shots:
            shots.append(m.group(2))
    last = os.path.join(out, name, "last.png")
    if os.path.isfile(last) and last not in shots:
        shots.append(last)
    cells = "".join(
        '<figure><a href="{0}"><img src="{0}" loading="lazy"></a><figcaption>{1}</figcaption></figure>'.format(
            html.escape(os.path.relpath(s, out)), html.escape(os.path.basename(s))) for s in shots)
    parts.append('<section id="{0}"><h2 class="{1}">{0}: {2} in {3} s, {4} screenshot(s) '
                 '<a href="{0}.log">log</a></h2>{5}</section>'.format(
                     html.escape(name), "ok" if ok else "bad", "done" if ok else "failed (" + status + ")",
                     secs, len(shots), cells))
index = ", ".join('<a href="#{0}">{0}</a>'.format(html.escape(n)) for n in names)
style = ("body{font:14px sans-serif;background:#222;color:#ddd}h2{font-size:16px}.bad{color:#f66}"
         "a{color:#9cf}figure{display:inline-block;margin:4px;width:324px;vertical-align:top}"
         "img{width:320px;border:2px solid #444}figcaption{font-size:12px;overflow-wrap:anywhere}")
page = ("<!doctype html><meta charset=utf-8><title>The development world</title><style>" + style +
        "</style><h1>The development world: %d run(s), %d failed</h1><p>%s</p>%s" %
        (len(names), failed, index, "".join(parts)))
open(os.path.join(out, "index.html"), "w", encoding="utf-8").write(page)
print("devworld-all: " + os.path.join(out, "index.html") + f" ({len(names)} run(s), {failed} failed)")
sys.exit(1 if failed else 0)
PY
