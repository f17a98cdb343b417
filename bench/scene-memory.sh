#!/usr/bin/env bash
# The texture memory and the resident memory of the game in a window, scene by scene: each
# scene runs on its own from a returning player's save, on an Xvfb display of its own, with
# the window probe counting the textures the renderer holds (4 bytes a pixel; a new build's
# --stats prints the same from the engine's own count). The map is measured once the day's
# check-in is taken and once with the check-in popup over it. A battle is
# measured with the bot playing level 1 for 20 seconds, a boss battle with it playing level 5 to its end (the boss
# comes with the last wave).
#   bench/scene-memory.sh [PROGRAM]   (default build/lastline; PROBE=liblastline_window_probe.so)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
program=${1:-$here/build/lastline}
probe=${PROBE:-$here/build/bench/liblastline_window_probe.so}
[ -x "$program" ] || { echo "scene-memory: no program at $program" >&2; exit 2; }
[ -f "$probe" ] || { echo "scene-memory: no probe at $probe (build the bench tree)" >&2; exit 2; }

source "$here/bench/xvfb.sh"

"$program" --data-dir "$work/save" --headless --frames 2 >/dev/null 2>&1
"$program" --data-dir "$work/save" save import "$here/tests/game/cli/returning-player.xml" >/dev/null

# The same player once the day's check-in is taken: the map opens with no popup over it.
cp -a "$work/save" "$work/taken"
printf 'at 0.6 press buGetReward\nat 0.7 press buReceive\nat 1.2 quit\n' >"$work/take.txt"
"$program" --data-dir "$work/taken" --today 2027-01-03 --headless --scene LevelSelection \
  --script "$work/take.txt" >/dev/null 2>&1

measure() {  # label, then the game's flags (FROM=taken: the player who took the check-in)
  local label=$1; shift
  rm -rf "$work/run"; cp -a "$work/${FROM:-save}" "$work/run"
  local line
  line=$(DISPLAY=$display LD_PRELOAD=$probe LASTLINE_PROBE=textures SDL_AUDIODRIVER=dummy \
    "$program" --data-dir "$work/run" --today 2027-01-03 "$@" 2>&1 >/dev/null | grep '^textures:' || true)
  printf '%-15s %s\n' "$label" "${line:-no figures (the run failed)}"
}

measure menu --frames 400
FROM=taken measure map --scene LevelSelection --frames 120
measure "map, check-in" --scene LevelSelection --frames 120
measure armory --scene Weapon --frames 120
measure upgrade --scene Upgrade --frames 120
measure battle --autoplay --level 1 --seed 11 --seconds 20
measure "boss battle" --autoplay --level 5 --seed 11 --seconds 150
