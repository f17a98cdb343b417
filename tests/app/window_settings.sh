#!/usr/bin/env bash
# The settings a desktop player expects, through the real settings file and the real window
# under Xvfb (a 1280 x 720 screen): the window opens where the file says and what the player
# does to it is kept (size, place, F11); a place no screen shows comes back on the screen;
# --windowed opens a window for the run and leaves what is kept alone; and the battle's keys
# reach the game from the keyboard (the recording names them).
# Exit 77 (skipped) when the machine has no Xvfb or xdotool (see xvfb.sh).
set -u
program=$1
source "$(dirname "$0")/xvfb.sh" window_settings.sh

# settings DIR LINES...: a data folder whose settings file holds those lines.
settings() {
  local dir=$1
  shift
  mkdir -p "$dir"
  { echo "# lastline settings 1"; printf '%s\n' "$@"; } >"$dir/settings"
}
geometry() { xdotool getwindowgeometry "$window" | tr '\n' ' '; }
stored() { grep -qxF "$1" "$data/settings" || fail "the settings file has no line '$1': $(cat "$data/settings")"; }

# 1. The window opens as the file says; a move and a resize are kept when the game ends.
settings "$work/placed" "i WindowHeight 360" "i WindowWidth 640" "i WindowX 200" "i WindowY 150"
start_game "$work/placed" --seconds 60
wait_log "the window opens at 640 x 360 at 200, 150"
case "$(geometry)" in
  *"Position: 200,150 "*"Geometry: 640x360"*) echo "ok: the window opened where it was left" ;;
  *) fail "the window opened at $(geometry), not 640x360 at 200,150" ;;
esac
xdotool windowmove "$window" 300 210
xdotool windowsize "$window" 800 450
sleep 1
quit_by_menu
for line in "i WindowX 300" "i WindowY 210" "i WindowWidth 800" "i WindowHeight 450" \
  "i WindowDisplay 0" "s Music on"; do
  stored "$line"
done
echo "ok: its new size and place are kept"

# 2. A place no screen shows (a monitor since unplugged) comes back on the screen.
settings "$work/away" "i WindowHeight 450" "i WindowWidth 800" "i WindowX 5000" "i WindowY 3000" \
  "i WindowDisplay 3"
start_game "$work/away" --seconds 60
read -r x y w h < <(xdotool getwindowgeometry --shell "$window" |
  awk -F= '/^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print x, y, w, h}')
[ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 1280 ] && [ $((y + h)) -le 720 ] ||
  fail "the window opened off the screen: ${w}x${h} at $x,$y"
echo "ok: a window left off the screen opens on it (${w}x${h} at $x,$y)"
quit_by_menu

# 3. F11 is kept; the next start opens fullscreen, unless this run asks for a window, which
#    leaves what is kept as it was.
settings "$work/full"
start_game "$work/full" --seconds 60
# A key sent before the window reads its events is lost: the menu first, then F11, and again
# only when the first has not been kept after a long while (a second one that arrives would
# switch it back).
wait_log "TEST ADS: the second test network starts"
for _ in 1 2 3; do
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  xdotool key --window "$window" F11
  for _ in $(seq 100); do
    grep -qxF "s Fullscreen on" "$data/settings" 2>/dev/null && break 2
    sleep 0.1
  done
done
quit_by_menu
stored "s Fullscreen on"
start_game "$work/full" --seconds 60
wait_log "the window opens fullscreen"
quit_by_menu
start_game "$work/full" --windowed --seconds 60
quit_by_menu
run_log | grep -q "the window opens fullscreen" && fail "the run with --windowed opened fullscreen"
stored "s Fullscreen on"
echo "ok: F11 is kept, and --windowed opens a window without changing it"

# 4. The battle's keys from the keyboard: each reaches the game as the script's key of that
#    name, and P pauses (a returning player, whom no tutorial holds back).
settings "$work/keys"
"$program" --data-dir "$work/keys" save import "$(dirname "$0")/../game/cli/returning-player.xml" \
  >"$work/import.txt" 2>&1 || fail "the returning player's save was not taken: $(cat "$work/import.txt")"
start_game "$work/keys" --scene Gameplay --record "$work/keys.txt" --state-log "$work/keys.jsonl" \
  --frames 900
# The battle runs its frames (and reads its keys) once its state log has begun.
for _ in $(seq 300); do
  [ "$(cat "$work/keys.jsonl" 2>/dev/null | wc -l)" -ge 2 ] && break
  ended && fail "the battle ended with code $rc before it ran"
  sleep 0.1
done
for key in 2 Tab r q e 1 p; do
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  xdotool key --window "$window" "$key"
  sleep 0.3
done
for _ in $(seq 600); do ended && break; sleep 0.1; done
[ -z "$game" ] || fail "the battle did not end after its 900 frames"
for key in 2 tab r q e 1 p; do
  grep -qE "^at [0-9.]+ key $key\$" "$work/keys.txt" ||
    fail "the recording has no 'key $key': $(grep ' key ' "$work/keys.txt")"
done
# The battle pauses by itself when the window loses the keyboard: it must not have here.
grep -q "focus lost" "$work/keys.txt" && fail "the window lost focus during the battle"
tail -n 1 "$work/keys.jsonl" | grep -q '"popups":\["pause"\]' ||
  fail "P did not pause the battle: $(tail -n 1 "$work/keys.jsonl")"
echo "ok: the battle's keys reach the game and its recording, and P pauses it"
