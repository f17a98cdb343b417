#!/usr/bin/env bash
# One game per data folder: while a game runs, a second one on its folder says so in one line
# and exits 1, and `save import` refuses in one line with exit 2 and writes nothing. Once the
# first game is killed outright, the folder is free again and a new game starts.
set -u
program=$1
work=$(mktemp -d)
data=$work/data
game=""
trap '[ -n "$game" ] && kill -9 $game 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "$*"; [ -f "$work/first.txt" ] && cat "$work/first.txt"; exit 1; }
one_line() { [ "$(wc -l <"$1")" -eq 1 ] && grep -qF "$2" "$1"; }

# A real window on the offscreen driver keeps time, so the game is still there when asked.
SDL_VIDEODRIVER=offscreen "$program" --data-dir "$data" --seconds 60 >"$work/first.txt" 2>&1 &
game=$!
# Its log opens once it holds the folder; its first save comes soon after.
for _ in $(seq 300); do  # up to 30 s: a loaded 2-core machine starts slowly
  grep -q "SAVE DONE" "$data/lastline.log" 2>/dev/null && break
  kill -0 $game 2>/dev/null || fail "the first game ended early"
  sleep 0.1
done
grep -q "SAVE DONE" "$data/lastline.log" 2>/dev/null || fail "the first game did not start"

"$program" --headless --frames 5 --data-dir "$data" >"$work/second.out" 2>"$work/second.err"
rc=$?
[ $rc -eq 1 ] || fail "a second game on the folder exited with $rc, not 1"
one_line "$work/second.err" "the data folder $data is in use by another game" ||
  fail "the second game did not say so in one line: $(cat "$work/second.err")"

printf '<ThePlayerData><iGem>4321</iGem></ThePlayerData>' >"$work/import.xml"
before=$(cd "$data" && ls -A && sha256sum PlayerData.xml settings)
"$program" save import "$work/import.xml" --data-dir "$data" >/dev/null 2>"$work/import.err"
rc=$?
[ $rc -eq 2 ] || fail "save import beside a running game exited with $rc, not 2"
one_line "$work/import.err" "in use by another game; close it before importing" ||
  fail "save import did not say so in one line: $(cat "$work/import.err")"
after=$(cd "$data" && ls -A && sha256sum PlayerData.xml settings)
[ "$before" = "$after" ] || fail "save import wrote into the folder: $before / $after"

kill -9 $game
wait $game 2>/dev/null
game=""
"$program" --headless --frames 5 --data-dir "$data" >/dev/null 2>"$work/third.err" ||
  fail "a game after the first was killed did not start: $(cat "$work/third.err")"
echo "one game per folder"
