#!/usr/bin/env bash
# How many times faster than real time the bot plays a whole level, start-up included: each
# level a separate run of `lastline --headless --autoplay --level N`, its battle time (from the
# bot's line) over the processor time of the whole process (user and system, from the kernel's
# account of the child). A new player's data folder each run, or a returning player's.
#   bench/level-speed.sh [PROGRAM [LEVELS [SEEDS [new|returning]]]]
#   (defaults: build/lastline, 1..45, seeds 1 2 3, new)
#   taskset -c 3 bench/level-speed.sh ...   pins it to one core
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
program=${1:-$here/build/lastline}
levels=${2:-$(seq -s ' ' 1 45)}
seeds=${3:-1 2 3}
player=${4:-new}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ "$player" = returning ]; then
  "$program" --data-dir "$work/saved" --headless --frames 2 >/dev/null 2>&1
  "$program" --data-dir "$work/saved" save import "$here/tests/game/cli/returning-player.xml" >/dev/null
fi
python3 - "$program" "$work" "$player" "$levels" "$seeds" <<'PY'
import os, re, shutil, sys
program, work, player, levels, seeds = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4].split(), sys.argv[5].split()
worst = None
print(f"{'level':>5} {'seed':>4} {'battle s':>9} {'cpu ms':>8} {'x real time':>12}  outcome")
for level in levels:
    for seed in seeds:
        data = os.path.join(work, "run")
        shutil.rmtree(data, ignore_errors=True)
        if player == "returning":
            shutil.copytree(os.path.join(work, "saved"), data)
        read, write = os.pipe()
        pid = os.fork()
        if pid == 0:
            os.dup2(write, 1)
            os.dup2(os.open(os.devnull, os.O_WRONLY), 2)
            os.execv(program, [program, "--data-dir", data, "--headless", "--autoplay",
                               "--level", level, "--seed", seed])
        os.close(write)
        out = os.read(read, 4096).decode()
        _, _, usage = os.wait4(pid, 0)
        os.close(read)
        cpu = usage.ru_utime + usage.ru_stime
        match = re.search(r": (\w+) after ([0-9.]+) s", out)
        if not match:
            print(f"{level:>5} {seed:>4}  no result: {out.strip()}")
            continue
        battle = float(match.group(2))
        ratio = battle / cpu
        print(f"{level:>5} {seed:>4} {battle:9.1f} {cpu * 1000:8.1f} {ratio:12.0f}  {match.group(1)}")
        if worst is None or ratio < worst[0]:
            worst = (ratio, level, seed)
if worst:
    print(f"slowest: level {worst[1]} seed {worst[2]} at {worst[0]:.0f} times real time per processor second")
PY
