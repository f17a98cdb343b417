#!/usr/bin/env bash
# How long a window takes to show its first frame: launch to the first present, wall time and
# the process's processor time, over several launches (each with a new player's data folder,
# then each with a returning player's), on an Xvfb display of its own (software GL, as a
# machine without a graphics card has). Prints the median and the spread.
#   bench/window-start.sh [PROGRAM [RUNS [GAME FLAGS...]]]
#   (default: build/lastline, 9 runs; PROBE=path/to/liblastline_window_probe.so)
#   taskset -c 3 bench/window-start.sh ...   pins the game to one core
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
program=${1:-$here/build/lastline}
runs=${2:-9}
shift $(( $# > 2 ? 2 : $# ))
probe=${PROBE:-$(dirname "$program")/bench/liblastline_window_probe.so}
[ -f "$probe" ] || probe=$here/build/bench/liblastline_window_probe.so
[ -x "$program" ] || { echo "window-start: no program at $program" >&2; exit 2; }
[ -f "$probe" ] || { echo "window-start: no probe at $probe (build the bench tree)" >&2; exit 2; }

source "$here/bench/xvfb.sh"

launch() {  # data folder, then the game's flags
  local data=$1; shift
  DISPLAY=$display LD_PRELOAD=$probe LASTLINE_PROBE=first-present SDL_AUDIODRIVER=dummy python3 -c '
import os, sys, time
os.environ["LASTLINE_PROBE_CPU0_NS"] = str(time.process_time_ns())
os.environ["LASTLINE_PROBE_T0_NS"] = str(time.clock_gettime_ns(time.CLOCK_MONOTONIC))
os.execv(sys.argv[1], sys.argv[1:])' "$program" --data-dir "$data" "$@" 2>&1 >/dev/null |
    sed -n 's/^first present: wall \([0-9.]*\) ms, cpu \([0-9.]*\) ms$/\1 \2/p'
}

summary() {  # label, file of "wall cpu" lines
  local n; n=$(wc -l <"$2")
  if [ "$n" -eq 0 ]; then echo "$1: no run showed a frame"; return 1; fi
  local mid=$(( (n + 1) / 2 ))
  local wall cpu lo hi
  wall=$(cut -d' ' -f1 "$2" | sort -n | sed -n "${mid}p")
  lo=$(cut -d' ' -f1 "$2" | sort -n | head -1)
  hi=$(cut -d' ' -f1 "$2" | sort -n | tail -1)
  cpu=$(cut -d' ' -f2 "$2" | sort -n | sed -n "${mid}p")
  echo "$1: first present after $wall ms wall (min $lo, max $hi), $cpu ms processor time (median of $n runs)"
}

for i in $(seq "$runs"); do
  launch "$work/new-$i" "$@" >>"$work/new.txt"
done
mkdir -p "$work/returning"
launch "$work/returning" "$@" >/dev/null  # writes the save the next starts read
for i in $(seq "$runs"); do
  launch "$work/returning" "$@" >>"$work/returning.txt"
done
summary "new player" "$work/new.txt"
summary "returning player" "$work/returning.txt"
