#!/usr/bin/env bash
# The balance report in its short form, so that it keeps working: one level, one seed, every
# skill and difficulty, played by PROGRAM into WORK. It must end well, write a row for every
# battle of the CSV's careers and the three charts, and say a word on each target.
#
#   tests/balance/short_report.sh PROGRAM WORK
set -euo pipefail
program=$1
work=$2
here=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$work"
out=$("$here/tools/balance/run" --program "$program" --levels 1 --seeds 1 --jobs 4 --out "$work")
echo "$out"
fail() { echo "short_report: $*" >&2; exit 1; }
csv="$work/balance.csv"
[ -f "$csv" ] || fail "no CSV"
head -1 "$csv" | grep -q '^series,skill,seed,difficulty,level,attempt,battle,' || fail "the CSV's header"
# Level 1 on each difficulty for three skills, and the novice's starting kit.
rows=$(($(wc -l <"$csv") - 1))
[ "$rows" -ge 10 ] || fail "$rows battles in the CSV"
for chart in win_rate_and_line gems_and_next_gun battles_to_reach; do
  [ -s "$work/$chart.png" ] || fail "no chart $chart.png"
done
for target in "novice, starting kit" "average, easy: won level 1" "average, easy: the next gun" \
  "expert, nightmare" "wins that paid"; do
  grep -q "balance: $target" <<<"$out" || fail "no word on: $target"
done
