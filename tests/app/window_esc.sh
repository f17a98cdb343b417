#!/usr/bin/env bash
# Opens the real window under Xvfb on the menu, presses Esc (the game asks before it ends) and
# then Enter (yes), and expects a clean exit.
# Exit 77 (skipped) when the machine has no Xvfb or xdotool.
set -u
program=$1
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "no Xvfb/xdotool"; exit 77; }

# Xvfb picks a free display itself and tells us which, so parallel tests never collide.
data=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$data/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$data"' EXIT
for _ in $(seq 100); do [ -s "$data/display" ] && break; sleep 0.1; done
[ -s "$data/display" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n 1 "$data/display")"
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

# On X whatever the caller's shell says: a video driver left in it (the offscreen one a
# screenshot wants) would open the window where no X client can see it.
SDL_VIDEODRIVER=x11 "$program" --data-dir "$data" --seconds 60 >"$data/out.txt" 2>&1 &
game=$!
window=""
for _ in $(seq 300); do  # up to 30 s: a loaded 2-core machine starts slowly
  # Found by process and checked by title (xdotool's name search does not match CJK).
  window=$(xdotool search --pid "$game" 2>/dev/null | head -n 1)
  [ -n "$window" ] && [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "最后防线" ] && break
  window=""
  sleep 0.1
done
[ -n "$window" ] || { echo "the window did not open"; cat "$data/out.txt"; kill $game; exit 1; }
echo "window $window is open"
# A key sent before the window is mapped and reading events is lost, and a loaded machine can
# take a while to get there: so each second, while the game runs, press Esc when the menu does
# not ask (yet, or again) and Enter when it asks. The menu says which in the game's log.
asks() { grep -E "MENU: (asking before the game ends|the player plays on)" "$data/lastline.log" 2>/dev/null | tail -n 1 | grep -q asking; }
for _ in $(seq 20); do
  kill -0 $game 2>/dev/null || break
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  if asks; then xdotool key --window "$window" Return; else xdotool key --window "$window" Escape; fi
  for _ in $(seq 10); do kill -0 $game 2>/dev/null || break; sleep 0.1; done
done
if kill -0 $game 2>/dev/null; then echo "Esc and Enter did not close the window"; cat "$data/out.txt" "$data/lastline.log"; kill $game; exit 1; fi
wait $game
rc=$?
cat "$data/out.txt"
[ $rc -eq 0 ] || { echo "exit code $rc"; exit 1; }
echo "closed on Esc and Enter"
