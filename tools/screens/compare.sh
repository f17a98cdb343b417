#!/usr/bin/env bash
# Are two builds' pictures the same? Takes the same headless screenshots with each program
# (every screen, a new player's and a returning player's, the menu at its loading bar and
# after it, a battle the bot plays) and compares them pixel by pixel. Prints one line a
# picture and exits 1 when any differs; the pictures stay in the work folder it names.
#   tools/screens/compare.sh OLD_PROGRAM NEW_PROGRAM [WORK]
#   (each program's assets are the assets/ folder beside it)
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
old=$1; new=$2
work=${3:-$(mktemp -d)}
mkdir -p "$work"
shots=(
  "menu-loading|--frames 2"
  "menu-half|--frames 150"
  "menu|--frames 330"
  "map|--scene LevelSelection --frames 60"
  "armory|--scene Weapon --frames 60"
  "upgrade|--scene Upgrade --frames 60"
  "battle|--scene Gameplay --frames 90"
  "bot-battle|--autoplay --level 5 --seed 4 --frames 2400"
  "bot-boss|--autoplay --level 1 --seed 11 --frames 2700"
)

take() {  # program, label, player (new|returning)
  local program=$1 label=$2 player=$3 name flags data
  for shot in "${shots[@]}"; do
    name=${shot%%|*}; flags=${shot#*|}
    data="$work/data-$label-$player-$name"
    rm -rf "$data"
    if [ "$player" = returning ]; then
      "$program" --data-dir "$data" --headless --frames 2 >/dev/null 2>&1
      "$program" --data-dir "$data" save import "$here/tests/game/cli/returning-player.xml" >/dev/null 2>&1
    fi
    # shellcheck disable=SC2086
    "$program" --data-dir "$data" --headless --seed 3 --today 2027-01-03 $flags \
      --screenshot "$work/$label-$player-$name.png" >/dev/null 2>&1 || true
  done
}

for player in new returning; do
  take "$old" old "$player"
  take "$new" new "$player"
done
status=0
for player in new returning; do
  for shot in "${shots[@]}"; do
    name=$player-${shot%%|*}
    a="$work/old-$name.png"; b="$work/new-$name.png"
    if [ ! -f "$a" ] || [ ! -f "$b" ]; then
      echo "$name: missing a picture"; status=1; continue
    fi
    differ=$(compare -metric AE "$a" "$b" null: 2>&1 || true)
    if [ "$differ" = 0 ]; then
      echo "$name: same"
    else
      echo "$name: $differ pixels differ"; status=1
    fi
  done
done
echo "pictures in $work"
exit $status
