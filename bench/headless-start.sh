#!/usr/bin/env bash
# How much processor time a headless start costs: `lastline --headless --frames 1` to its end,
# user and system time from the kernel's account of the child, over several runs, each with a
# new player's data folder and then each with a returning player's. Prints the median and the
# spread of each, beside the wall time.
#   bench/headless-start.sh [PROGRAM [RUNS]]   (default: build/lastline, 21 runs)
#   taskset -c 3 bench/headless-start.sh ...   pins it to one core
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
program=${1:-$here/build/lastline}
runs=${2:-21}
[ -x "$program" ] || { echo "headless-start: no program at $program" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$program" "$work" "$runs" <<'PY'
import os, shutil, statistics, sys, time
program, work, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])

def run(data):
    start = time.monotonic()
    pid = os.fork()
    if pid == 0:
        null = os.open(os.devnull, os.O_WRONLY)
        os.dup2(null, 1)
        os.dup2(null, 2)
        os.execv(program, [program, "--data-dir", data, "--headless", "--frames", "1"])
    _, status, usage = os.wait4(pid, 0)
    wall = time.monotonic() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"headless-start: {program} failed (exit {os.waitstatus_to_exitcode(status)})")
    return (usage.ru_utime + usage.ru_stime) * 1000, wall * 1000

def report(label, figures):
    cpu = sorted(f[0] for f in figures)
    wall = sorted(f[1] for f in figures)
    print(f"{label}: {statistics.median(cpu):.1f} ms processor time (min {cpu[0]:.1f}, "
          f"max {cpu[-1]:.1f}), {statistics.median(wall):.1f} ms wall (median of {len(cpu)} runs)")

new = []
for i in range(runs):
    new.append(run(os.path.join(work, f"new-{i}")))
returning = os.path.join(work, "returning")
run(returning)
report("new player", new)
report("returning player", [run(returning) for _ in range(runs)])
PY
