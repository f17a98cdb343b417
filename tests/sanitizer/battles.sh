#!/usr/bin/env bash
# Battles the bot plays in the AddressSanitizer/UBSan build: COUNT battles spread over the
# levels, the three difficulties and the seeds, each in a data folder of its own, at most four
# at a time and at a low priority. Each must end (a victory or a game over: exit code 0,
# the bot's one result line) with no report of either sanitizer. Then two scripted walks
# through the screens (screens.txt from the menu, and the crash rounds' walk from the level
# map, which saves at every screen it leaves) must reach every screen they name, end with
# exit code 0 and raise no report either.
#
#   tests/sanitizer/battles.sh PROGRAM COUNT [FIRST_SEED]
#
# Prints a line a battle or walk and one of figures; exits 1 when any failed (its output is
# kept under $SANITIZER_WORK, or a temporary folder).
set -u
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
count=$2
first_seed=${3:-1}
work=${SANITIZER_WORK:-$(mktemp -d)}
rm -rf "$work"
mkdir -p "$work"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
here=$(cd "$(dirname "$0")/.." && pwd)
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/sanitizer-suppressions.txt:print_suppressions=0}

# Whether a run's error stream holds a report of either sanitizer.
reported() {  # STDERR
  grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: ' "$1"
}
reports() {  # STDERR: the first lines of the report, on one line
  grep -m3 -E 'Sanitizer|runtime error' "$1" | tr '\n' ' '
}

difficulties=(easy normal nightmare)
# Battle I: levels walked through in steps of seven (so every level comes within 45 battles),
# the difficulties in turn and shifted by one at each round of 45 (so each level meets every
# difficulty within 135 battles), a seed of its own.
battle() {  # I
  local i=$1
  local level=$((1 + (i * 7) % 45)) difficulty=${difficulties[$(((i + i / 45) % 3))]} seed=$((first_seed + i))
  local out="$work/battle-$i"
  mkdir -p "$out"
  nice -n 10 "$program" --autoplay --headless --level "$level" --difficulty "$difficulty" \
    --seed "$seed" --data-dir "$out/data" >"$out/stdout.txt" 2>"$out/stderr.txt"
  local rc=$?
  local result
  result=$(grep -m1 '^lastline: autoplay' "$out/stdout.txt")
  if [ "$rc" -ne 0 ] || [ -z "$result" ] || reported "$out/stderr.txt"; then
    echo "FAIL  level $level $difficulty seed $seed: exit code $rc, $(reports "$out/stderr.txt")"
    return 1
  fi
  echo "ok    seed $seed: ${result#lastline: }"
  rm -rf "$out"
}
export -f battle reported reports
export program work first_seed
export difficulties_list="${difficulties[*]}"

seq 0 $((count - 1)) | xargs -P 4 -I{} bash -c 'difficulties=($difficulties_list); battle {}' |
  tee "$work/results.txt"

# A walk through the screens: NAME SCRIPT "SCENE..." ARGS...; it must show each SCENE. It is
# a player's who has won a level: a new player's tutorial would hold back every press its
# hints do not ask for.
walk() {
  local name=$1 script=$2 scenes=$3 out="$work/walk-$1"
  shift 3
  mkdir -p "$out"
  nice -n 10 "$program" --headless --frames 1 --data-dir "$out/data" >/dev/null 2>&1
  nice -n 10 "$program" save import "$here/game/cli/returning-player.xml" --data-dir "$out/data" \
    >/dev/null 2>&1
  nice -n 10 "$program" --headless --script "$script" "$@" --data-dir "$out/data" \
    --state-log "$out/state.jsonl" --state-every 0.25 >"$out/stdout.txt" 2>"$out/stderr.txt"
  local rc=$? scene missing=""
  for scene in $scenes; do
    grep -q "\"scene\":\"$scene\"" "$out/state.jsonl" 2>/dev/null || missing+=" $scene"
  done
  if [ "$rc" -ne 0 ] || [ -n "$missing" ] || reported "$out/stderr.txt"; then
    echo "FAIL  walk $name: exit code $rc${missing:+, never showed$missing}, $(reports "$out/stderr.txt")"
    return 1
  fi
  echo "ok    walk $name: $(grep -c . "$out/state.jsonl") states through $scenes"
  rm -rf "$out"
}
walk screens "$here/sanitizer/screens.txt" "Menu LevelSelection Upgrade Weapon Gameplay" |
  tee -a "$work/results.txt"
walk saving "$here/crash/flow.txt" "LevelSelection Weapon Gameplay" \
  --scene LevelSelection --today 2031-05-06 | tee -a "$work/results.txt"

played=$(grep -c '^ok    seed' "$work/results.txt")
walked=$(grep -c '^ok    walk' "$work/results.txt")
failed=$(grep -c '^FAIL' "$work/results.txt")
echo "sanitizer battles: $played of $count played to their end with no report" \
     "($(grep -c ': victory' "$work/results.txt") victories," \
     "$(grep -c ': gameover' "$work/results.txt") game overs), $walked of 2 walks through the" \
     "screens with no report; $failed failed"
[ "$failed" -eq 0 ] && [ "$played" -eq "$count" ] && [ "$walked" -eq 2 ]
