#!/usr/bin/env bash
# Crash safety: rounds that start the game, or `save import`, on a player's data folder and kill
# it with SIGKILL at a random moment while it plays and saves. After each kill:
#   - the save on disk is the last one the game completed, or the one it was putting in place
#     when it died (the journal preloaded into the game says which those are), byte for byte;
#   - it reads (`save check`), and the next start reads it and keeps it as it is;
#   - once the next start has run, the folder holds no stray file: no temporary file of a write
#     cut short, no save or settings file set aside as unreadable.
# A kill keeps what the kernel holds, so the journal also checks that every save and settings
# file was written, flushed, renamed into place and its folder flushed, in that order: what
# a power cut would leave of them depends on it.
# The rounds take turns: a walk through the screens that saves at every screen it leaves (and
# switches the sound in the settings), a battle left and started again from its pause popup,
# a battle the bot plays to its end (which saves as it starts and as it ends), and a save
# import. Each kind keeps its folder from round to round, as a player's folder lives
# through crash after crash; the second round of a kind and every fifth after it start from a
# fresh installation, whose first start is killed (every other time as soon as its first
# save is in place, the moment that start is most fragile). The walk's other rounds start
# from a returning player's save, see seed_folder.
#
#   tests/crash/crash_rounds.sh PROGRAM JOURNAL_LIBRARY ROUNDS [SEED]
#
# A round whose game ended before its kill (a busy machine runs it faster or slower than the
# runs that set the moments) is checked all the same but not counted: rounds go on until
# ROUNDS kills have landed and each kind has landed an eighth of them or more, one of them on a
# fresh installation, or three times as many rounds have run; a kind short of its share then
# fails the run.
#
# Prints one line of figures and exits 0 when every round held, 1 otherwise (the folders of
# the failed rounds are kept under the work folder, $CRASH_WORK or a temporary one).
set -u
program=$1
journal_library=$2
rounds=$3
seed=${4:-1}
here=$(cd "$(dirname "$0")" && pwd)
work=${CRASH_WORK:-$(mktemp -d)}
rm -rf "$work"
mkdir -p "$work"
RANDOM=$seed

kinds=(flow battle autoplay import)
declare -A limit_ms saves_seen ended_first landed landed_fresh
kills=0 cut_short=0 unreadable=0 lost=0 stray=0 failures=0 finished_first=0

fail() {  # ROUND WHY
  failures=$((failures + 1))
  echo "round $1: $2"
  if [ "$failures" -le 5 ]; then
    cp -a "$work/$kind" "$work/failed-$1" 2>/dev/null
    echo "  (its folders are kept in $work/failed-$1)"
  fi
}

# Starts a round's program in the background on DATA with the journal in JOURNAL.
start() {  # KIND DATA JOURNAL ROUND
  local -a command
  case $1 in
    flow) command=(--headless --scene LevelSelection --today 2031-05-06 --script "$here/flow.txt") ;;
    battle) command=(--headless --scene Gameplay --level $(($4 % 5 + 1)) --script "$here/battle.txt") ;;
    autoplay)
      local difficulties=(easy normal nightmare)
      command=(--autoplay --headless --level $(($4 % 7 + 1)) --difficulty "${difficulties[$(($4 % 3))]}"
               --seed "$4") ;;
    import)
      sed "s|<iGem>[0-9]*</iGem>|<iGem>$((1000 + $4))</iGem>|" "$work/document.xml" >"$3/import.xml"
      command=(save import "$3/import.xml") ;;
  esac
  LD_PRELOAD=$journal_library LASTLINE_SAVE_JOURNAL=$3 LASTLINE_SAVE_JOURNAL_KILL_AFTER=$kill_after \
    "$program" "${command[@]}" --data-dir "$2" >"$3/out.txt" 2>&1 &
  pid=$!
}

# The saves the journal saw completed, and the one put in place when the game died, if any.
allowed_saves() {  # JOURNAL
  local last_begin last_done
  last_begin=$(awk '$1 == "begin" { n = $2 } END { print n }' "$1/journal" 2>/dev/null)
  last_done=$(awk '$1 == "done" { n = $2 } END { print n }' "$1/journal" 2>/dev/null)
  if [ -n "$last_done" ]; then echo "$1/save-$last_done"; else echo "$1/previous"; fi
  if [ -n "$last_begin" ] && [ "$last_begin" != "$last_done" ]; then echo "$1/save-$last_begin"; fi
}

same_file() {  # A B: both missing counts as the same
  if [ ! -e "$1" ] && [ ! -e "$2" ]; then return 0; fi
  cmp -s "$1" "$2"
}

# A new player's first saves come before the catalogues have added every gun, defence,
# upgrade and support (the catalogue of upgrades adds its own without a save of its own). A
# kill in between leaves a save with such a list empty, which the next start fills in with
# the same new entries; everything else stays as it was.
catalogue_filled_in() {  # SAVE_AFTER_KILL DATA
  local first="$work/first-save" list
  rm -rf "$first"
  mkdir -p "$first"
  cp "$1" "$first/PlayerData.xml"
  "$program" save export "$first/before.xml" --data-dir "$first" >/dev/null &&
    "$program" save export "$first/after.xml" --data-dir "$2" >/dev/null || return 1
  for list in $(grep -oE '<LIST_(WEAPON|DEFENSE|UPGRADE|SUPPORT) />' "$first/before.xml" | tr -d '<>/ '); do
    awk -v list="$list" '$0 ~ "<" list ">" { print "  <" list " />"; skip = 1; next }
                         skip && $0 ~ "</" list ">" { skip = 0; next }
                         !skip' "$first/after.xml" >"$first/collapsed.xml"
    mv "$first/collapsed.xml" "$first/after.xml"
  done
  cmp -s "$first/before.xml" "$first/after.xml"
}

# Everything a player's folder may hold once a game has started on it.
stray_files() {  # DATA
  (cd "$1" && ls -A) | grep -vxE 'PlayerData\.xml|settings|lastline\.log(\.1)?|lastline\.lock|PlayerData\.xml\.before-import-[0-9-]+'
}

# Every save and settings file put in place was written, flushed, renamed and its folder
# flushed, in that order, and nothing else was renamed in between. KILLED (1 or 0): the game
# was killed, and its last rename may still have been waiting for the folder's flush. Prints
# each fault, then "checked SAVES SETTINGS": how many of each were put in place.
durability_order() {  # JOURNAL FOLDER KILLED
  [ -f "$1/journal" ] || { echo "checked 0 0"; return; }
  awk -v folder="$2" -v killed="$3" '
    function wrong(why) { print why; bad = 1 }
    $1 == "write" { written[$2] = 1; flushed[$2] = 0 }
    $1 == "flush" && ($2 in written) { flushed[$2] = 1 }
    $1 == "flush-folder" && $2 == folder { waiting = "" }
    $1 == "rename" {
      if (waiting != "") wrong(waiting " was renamed, and " $2 " after it, before the folder was flushed")
      if ($2 ~ /\.tmp-/ && !($2 in written)) wrong($2 " was renamed to " $3 " with nothing written in it")
      else if ($2 ~ /\.tmp-/ && !flushed[$2]) wrong($2 " was renamed to " $3 " before it was flushed")
      waiting = $2 " (to " $3 ")"
      saves += $3 == "PlayerData.xml"
      settings += $3 == "settings"
    }
    END {
      if (waiting != "" && !killed) wrong(waiting " was renamed and its folder never flushed")
      printf "checked %d %d\n", saves, settings
    }' "$1/journal"
}

# The faults durability_order found in a round's journal, each as a failure of the round.
check_order() {  # ROUND KIND JOURNAL DATA KILLED
  local fault
  [ -d "$4" ] || return 0
  while IFS= read -r fault; do
    case $fault in checked*) ;; *) fail "$1" "$2: $fault" ;; esac
  done < <(durability_order "$3" "$(cd "$4" && pwd -P)" "$5")
}

# The walk through the screens is a returning player's, whom no tutorial step holds back
# from the screens it saves on: a folder for it starts from a player who has won a level,
# started once so that the save holds what the game fills in around the imported document.
# (Its fresh installations are a new player's, whose first start such a seed would hide.)
seed_folder() {  # KIND DATA
  if [ "$1" != flow ] || [ -f "$2/PlayerData.xml" ]; then return 0; fi
  "$program" --headless --frames 1 --data-dir "$2" >/dev/null 2>&1
  "$program" save import "$here/../game/cli/returning-player.xml" --data-dir "$2" >/dev/null 2>&1
  "$program" --headless --frames 30 --data-dir "$2" >/dev/null 2>&1
  rm -f "$2"/PlayerData.xml.before-import-*
}

round() {  # ROUND KIND
  local i=$1 data="$work/$2/data" journal="$work/$2/journal"
  local turn=$((i / ${#kinds[@]})) fresh=0
  rm -rf "$journal"
  mkdir -p "$journal" "$work/$2"
  kill_after=""
  if [ $((turn % 5)) -eq 1 ]; then
    fresh=1
    rm -rf "$data"
    [ $((turn % 10)) -eq 1 ] && kill_after=1
  else
    seed_folder "$2" "$data"
  fi
  [ -f "$data/PlayerData.xml" ] && cp "$data/PlayerData.xml" "$journal/previous"
  local previous_copies
  previous_copies=$(ls "$data" 2>/dev/null | grep -c before-import)

  local delay=$(((RANDOM * 32768 + RANDOM) % (limit_ms[$2] + 1)))
  start "$2" "$data" "$journal" "$i"
  # A round the journal kills waits for it; the others kill at their moment.
  if [ -z "$kill_after" ]; then
    sleep "$((delay / 1000)).$(printf %03d $((delay % 1000)))"
    # The kill counts when it is what ended the game (a game that has just ended takes one too).
    kill -9 "$pid" 2>/dev/null
  fi
  { wait "$pid"; } 2>/dev/null
  local rc=$?
  if [ "$rc" -eq 137 ]; then
    kills=$((kills + 1))
    landed[$2]=$((${landed[$2]:-0} + 1))
    [ "$fresh" -eq 1 ] && landed_fresh[$2]=$((${landed_fresh[$2]:-0} + 1))
  else
    finished_first=$((finished_first + 1))
    ended_first[$2]=$((${ended_first[$2]:-0} + 1))
    [ "$rc" -eq 0 ] || fail "$i" "$2 ended with exit code $rc before the kill: $(head -c 300 "$journal/out.txt")"
  fi
  if ls "$data" 2>/dev/null | grep -q '\.tmp-'; then cut_short=$((cut_short + 1)); fi
  check_order "$i" "$2" "$journal" "$data" "$([ "$rc" -eq 137 ] && echo 1 || echo 0)"

  # The save on disk is one the game completed, or the one it was putting in place.
  local matched=0 candidate
  for candidate in $(allowed_saves "$journal"); do
    if same_file "$data/PlayerData.xml" "$candidate"; then matched=1; fi
  done
  if [ "$matched" -eq 0 ]; then
    lost=$((lost + 1))
    fail "$i" "$2: the save on disk is none of $(allowed_saves "$journal" | xargs -n1 basename | tr '\n' ' ')"
  fi
  if [ -f "$data/PlayerData.xml" ] &&
     ! "$program" save check --data-dir "$data" >"$journal/check.txt" 2>&1; then
    unreadable=$((unreadable + 1))
    fail "$i" "$2: the save does not read: $(cat "$journal/check.txt")"
  fi
  # A copy kept before an import is the whole save it replaced.
  if [ "$2" = import ] && [ "$(ls "$data" 2>/dev/null | grep -c before-import)" -gt "$previous_copies" ] &&
     ! cmp -s "$journal/previous" "$data/$(ls -t "$data" | grep before-import | head -n 1)"; then
    lost=$((lost + 1))
    fail "$i" "import: the copy kept before the import is not the save it replaced"
  fi

  # The next start reads that save, keeps it as it is, and tidies what the kill left.
  [ -f "$data/PlayerData.xml" ] && cp "$data/PlayerData.xml" "$journal/after-kill"
  if ! "$program" --headless --frames 30 --data-dir "$data" >"$journal/next.txt" 2>&1; then
    fail "$i" "$2: the next start failed: $(tail -n 3 "$journal/next.txt")"
  elif grep -E "SERIALZER: .*(cannot|unreadable|FAILED)|settings file .* unreadable" "$journal/next.txt"; then
    fail "$i" "$2: the next start did not read the folder as it was left"
  elif [ -f "$journal/after-kill" ] && ! cmp -s "$journal/after-kill" "$data/PlayerData.xml" &&
       ! catalogue_filled_in "$journal/after-kill" "$data"; then
    lost=$((lost + 1))
    fail "$i" "$2: the next start changed the save it read"
  fi
  local left
  left=$(stray_files "$data")
  if [ -n "$left" ]; then
    stray=$((stray + 1))
    fail "$i" "$2: stray files after the next start: $(echo "$left" | tr '\n' ' ')"
    (cd "$data" && rm -f $left)
  fi
  # The walk's next round starts from the returning player again.
  if [ "$fresh" -eq 1 ] && [ "$2" = flow ]; then rm -rf "$data"; fi
}

# A save document to import: a new player's, whose gems each import changes.
"$program" --headless --frames 5 --data-dir "$work/document" >/dev/null 2>&1
"$program" save export "$work/document.xml" --data-dir "$work/document" >/dev/null ||
  { echo "crash rounds: cannot make a save document to import"; exit 1; }

# Each kind three times without a kill: it must run through, and save in the right order, and
# its shortest time bounds the moments of the kills.
kill_after=""
for kind in "${kinds[@]}"; do
  journal="$work/$kind/journal"
  rm -rf "$work/$kind"
  seed_folder "$kind" "$work/$kind/data"
  limit_ms[$kind]=1000000
  for _ in 1 2 3; do
    rm -rf "$journal"
    mkdir -p "$journal"
    began=$(date +%s%N)
    start "$kind" "$work/$kind/data" "$journal" 0
    wait "$pid" || { echo "crash rounds: $kind fails without a kill: $(head -c 500 "$journal/out.txt")"; exit 1; }
    ms=$((($(date +%s%N) - began) / 1000000))
    [ "$ms" -lt "${limit_ms[$kind]}" ] && limit_ms[$kind]=$ms
    order=$(durability_order "$journal" "$(cd "$work/$kind/data" && pwd -P)" 0)
    read -r _ put_saves put_settings <<<"$(tail -n 1 <<<"$order")"
    if [ "$(wc -l <<<"$order")" -gt 1 ]; then
      echo "crash rounds: $kind does not put its files in place safely:"
      head -n -1 <<<"$order" | sed 's/^/  /'
      exit 1
    fi
    # The walk switches the sound, so it writes the settings too; each kind saves.
    if [ "$put_saves" -eq 0 ] || { [ "$kind" = flow ] && [ "$put_settings" -eq 0 ]; }; then
      echo "crash rounds: $kind put $put_saves saves and $put_settings settings files in place" \
           "without a kill: the journal sees no save it could check"
      exit 1
    fi
  done
  saves_seen[$kind]=$(grep -c '^done' "$journal/journal")
  wanted=3
  [ "$kind" = flow ] && wanted=10
  [ "$kind" = import ] && wanted=1
  [ "$kind" = autoplay ] && wanted=2
  if [ "${saves_seen[$kind]}" -lt "$wanted" ]; then
    hint=""
    [ -f "$here/$kind.txt" ] && hint="; does tests/crash/$kind.txt still walk the screens as they are?"
    echo "crash rounds: $kind saved ${saves_seen[$kind]} times, not $wanted or more$hint"
    exit 1
  fi
done

# Each kind must land its share of the kills, and one on a fresh installation once the run is
# long enough to reach those rounds.
least=$((rounds / (2 * ${#kinds[@]})))
short_of_its_share() {  # true while a kind has not landed its share yet
  local kind
  for kind in "${kinds[@]}"; do
    [ "${landed[$kind]:-0}" -lt "$least" ] && return 0
    [ "$rounds" -ge $((2 * ${#kinds[@]})) ] && [ "${landed_fresh[$kind]:-0}" -eq 0 ] && return 0
  done
  return 1
}

# A busy machine ends more rounds before their kill (the short imports most): the rounds go on
# until every kind has its share too.
i=0
while { [ "$kills" -lt "$rounds" ] || short_of_its_share; } && [ "$i" -lt $((3 * rounds)) ]; do
  kind=${kinds[$((i % ${#kinds[@]}))]}
  round "$i" "$kind"
  i=$((i + 1))
done

summary=""
for kind in "${kinds[@]}"; do
  summary+=" $kind: ${saves_seen[$kind]} saves in a run of ${limit_ms[$kind]} ms, ${landed[$kind]:-0} kills"
  summary+=" (${landed_fresh[$kind]:-0} fresh), ${ended_first[$kind]:-0} rounds ended first;"
  if [ "${landed[$kind]:-0}" -lt "$least" ]; then
    failures=$((failures + 1))
    echo "crash rounds: $kind landed ${landed[$kind]:-0} kills, fewer than the $least each kind must land"
  fi
  if [ "$rounds" -ge $((2 * ${#kinds[@]})) ] && [ "${landed_fresh[$kind]:-0}" -eq 0 ]; then
    failures=$((failures + 1))
    echo "crash rounds: $kind landed no kill on a fresh installation"
  fi
done
echo "crash rounds: $kills kills of $rounds in $i rounds ($finished_first ended before their kill)," \
     "$cut_short cut a write short; unreadable saves $unreadable, lost progress $lost, stray" \
     "files $stray; failures $failures (by kind:$summary)"
[ "$failures" -eq 0 ]
