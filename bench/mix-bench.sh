#!/usr/bin/env bash
# How loud the game's mix gets on the real mixer, without a sound device: SDL's disk audio
# driver writes what the speaker would play into a file while the game runs in real time, in a
# window nobody sees (the offscreen video driver). The bot plays the boss battles (levels 5,
# 10 ... 45 on nightmare) from a veteran's save (bench/mix-veteran.xml: every gun and piece of
# the line at level 7, the stock full, every upgrade on) until its result line and the popup's
# fanfare, and the menu plays for half a minute; MixMeter prints each recording's peak, RMS
# and clipped samples. A battle takes its own length in real time: several go at once.
#   bench/mix-bench.sh [--program PATH] [--levels 5,10,...] [--difficulty D] [--seed N]
#                      [--jobs N] [--menu SECONDS] [--out DIR]
# Defaults: build/lastline, the nine boss levels, nightmare, seed 1, 5 at a time, 30 s of menu,
# a temporary folder. Each recording's data folder and log stay in it; the recordings
# themselves (a battle's is a hundred megabytes and more) only with --out.
set -u
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
program=$root/build/lastline
meter=$root/build/bench/MixMeter
levels=5,10,15,20,25,30,35,40,45
difficulty=nightmare
seed=1
jobs=5
menu=30
out=""
while [ $# -gt 0 ]; do
  case $1 in
    --program) program=$2; shift 2 ;;
    --levels) levels=$2; shift 2 ;;
    --difficulty) difficulty=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --menu) menu=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    *) echo "mix-bench: unknown option '$1' (see the head of $0)" >&2; exit 2 ;;
  esac
done
[ -x "$program" ] || { echo "mix-bench: no program $program (build it first)" >&2; exit 1; }
[ -x "$meter" ] || { echo "mix-bench: no $meter (build the benchmarks first)" >&2; exit 1; }
keep=1
if [ -z "$out" ]; then out=$(mktemp -d) keep=0; fi
mkdir -p "$out"
out=$(cd "$out" && pwd)

# A data folder of its own for each recording, holding the veteran's save.
veteran() {  # FOLDER
  rm -rf "$1"
  "$program" --headless --frames 2 --data-dir "$1" >/dev/null 2>&1 &&
    "$program" save import "$here/mix-veteran.xml" --data-dir "$1" >/dev/null 2>&1 ||
    { echo "mix-bench: cannot give $1 the veteran's save" >&2; return 1; }
}

# Plays one recording in real time and measures it: NAME, then the program's flags. A battle
# ends a few seconds after the bot's result line, with SIGTERM, which the window takes as its
# quit, as when the desktop closes it (a game started in the background here ignores SIGINT);
# --seconds bounds it in any case.
record() {
  local name=$1 dir=$out/$1 raw=$out/$1.raw
  shift
  veteran "$dir" || return 1
  : >"$dir/out.txt"
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$raw" \
    "$program" --data-dir "$dir" "$@" >"$dir/out.txt" 2>"$dir/err.txt" &
  local game=$!
  while kill -0 "$game" 2>/dev/null; do
    if grep -q "^lastline: autoplay" "$dir/out.txt"; then
      sleep 4
      kill -TERM "$game" 2>/dev/null
      break
    fi
    sleep 1
  done
  wait "$game"
  grep "^lastline: autoplay" "$dir/out.txt" || echo "$name: $(tail -n 1 "$dir/out.txt")"
  # The mixer says in the log how it mixes; a build that does not say mixes 16-bit samples.
  local format=s16
  grep -q "mixed in 32-bit float" "$dir/lastline.log" && format=f32
  "$meter" --format "$format" "$raw" >"$out/$name.figures"
  [ "$keep" = 1 ] || rm -f "$raw"
}

names=()
IFS=, read -r -a wanted <<<"$levels"
for level in "${wanted[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
  record "level-$level-$difficulty" --autoplay --level "$level" --difficulty "$difficulty" \
    --seed "$seed" --seconds 1200 &
  names+=("level-$level-$difficulty")
done
if [ "$menu" != 0 ]; then
  record menu --seed "$seed" --seconds "$menu" &
  names+=(menu)
fi
wait

head -n 1 "$out/${names[0]}.figures"
for name in "${names[@]}"; do tail -n +2 "$out/$name.figures"; done
# How hard the mixer's limiter worked, where the build has one.
for name in "${names[@]}"; do
  said=$(grep -o "sound: the limiter .*" "$out/$name/lastline.log" | tail -n 1)
  [ -n "$said" ] && echo "$name: ${said#sound: }"
done
echo "data folders and logs in $out"
