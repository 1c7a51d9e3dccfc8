#!/usr/bin/env python3
"""Plays the development world with the bag and the character panel open for 2,000 frames
and checks that the client's resident set stays flat meanwhile.

    tools/memcheck/rss_flat.py [--build DIR] [--run DIR] [--bound-mb N] [--load N]

It runs scripts/devworld.sh with content/scripts/road.input and tools/memcheck/memory.input,
samples the client process's VmRSS (/proc/<pid>/status) four times a second from the screenshot
"memory-open.png" (the panels are open) to "memory-end.png", and fails (exit status 1) when the
highest sample of the last quarter is more than --bound-mb (default 32) above the median of the
first quarter. --load N starts N busy processes beside the game for the run, as a loaded
machine. Prints the samples' summary and a line "rss: flat" or "rss: grows".
"""
import argparse
import os
import statistics
import subprocess
import sys
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def rss_mb(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024.0
    except OSError:
        return None
    return None


def host_pid(parent, run):
    """The client process (the host's JVM) under `parent` that plays in `run` (None until it starts)."""
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/cmdline", "rb") as f:
                args = f.read().split(b"\0")
            with open(f"/proc/{entry}/stat") as f:
                ppid = int(f.read().rsplit(")", 1)[1].split()[1])
        except (OSError, IndexError, ValueError):
            continue
        line = b" ".join(args)
        # The host script execs the JVM that runs the client.
        host = args[0].endswith(b"tolvane-host") or b"com.brelmonto.tolvane.Tolvane" in line
        if ppid == parent and host and run.encode() in line:
            return int(entry)
    return None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=os.path.join(ROOT, "build"))
    ap.add_argument("--run", default=None)
    ap.add_argument("--bound-mb", type=float, default=32.0)
    ap.add_argument("--load", type=int, default=0)
    a = ap.parse_args()
    build = os.path.abspath(a.build)
    run = os.path.abspath(a.run or os.path.join(build, "run-memory"))
    os.makedirs(run, exist_ok=True)
    cmd = [os.path.join(ROOT, "scripts", "devworld.sh"), "--build", build, "--run", run,
           "--input", os.path.join(ROOT, "content", "scripts", "road.input"),
           "--input", os.path.join(ROOT, "tools", "memcheck", "memory.input")]
    burners = [subprocess.Popen([sys.executable, "-c", "while True: sum(i*i for i in range(10000))"])
               for _ in range(a.load)]
    # The screenshots mark the span (the host's output reaches a pipe only in blocks).
    opened, ended = os.path.join(run, "memory-open.png"), os.path.join(run, "memory-end.png")
    for old in (opened, ended):
        if os.path.exists(old):
            os.remove(old)
    proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    samples = []

    def sample():
        pid = None
        while proc.poll() is None and not os.path.exists(ended):
            if pid is None:
                pid = host_pid(proc.pid, run)
            elif os.path.exists(opened):
                v = rss_mb(pid)
                if v is not None:
                    samples.append(v)
            time.sleep(0.25)

    sampler = threading.Thread(target=sample)
    sampler.start()
    for line in proc.stdout:
        sys.stdout.write(line)
    status = proc.wait()
    sampler.join()
    for b in burners:
        b.kill()
        b.wait()
    if status != 0:
        print(f"rss: the run failed (status {status})")
        return 2
    if len(samples) < 8:
        print(f"rss: too few samples ({len(samples)}) while the panels were open")
        return 2
    q = len(samples) // 4
    start = statistics.median(samples[:q])
    late = max(samples[-q:])
    print(f"rss: {len(samples)} samples, first quarter median {start:.1f} MB, last quarter high "
          f"{late:.1f} MB, highest {max(samples):.1f} MB, growth {late - start:+.1f} MB "
          f"(bound {a.bound_mb:.0f} MB)")
    if late - start > a.bound_mb:
        print("rss: grows")
        return 1
    print("rss: flat")
    return 0


if __name__ == "__main__":
    sys.exit(main())
