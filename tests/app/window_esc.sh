#!/usr/bin/env bash
# Opens the real window under Xvfb on the menu, presses Esc (the game asks before it ends) and
# then Enter (yes), and expects a clean exit.
# Exit 77 (skipped) when the machine has no Xvfb or xdotool, noted in the skip ledger
# ($LASTLINE_SKIPPED_ROWS) under the test's name ($LASTLINE_TEST).
set -u
program=$1
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
  echo "skipped: no Xvfb or xdotool"
  [ -n "${LASTLINE_SKIPPED_ROWS:-}" ] &&
    printf 'xvfb\t%s\tno Xvfb or xdotool\n' "${LASTLINE_TEST:-window_esc.sh}" >>"$LASTLINE_SKIPPED_ROWS"
  exit 77
fi

# Xvfb picks a free display itself and tells us which, so parallel tests never collide.
# -noreset: by default the server starts over whenever its last client leaves, and a client
# that connects while it does is turned away. xdotool's probes below come and go, so the game
# could arrive in such a gap on a loaded machine and find "x11 not available".
data=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>"$data/display" \
  >"$data/xvfb.txt" 2>&1 &
xvfb=$!
game=""
trap '[ -n "$game" ] && kill $game 2>/dev/null; kill $xvfb 2>/dev/null; rm -rf "$data"' EXIT
fail() {  # WHY: says why, with what the game and the server printed, and fails
  echo "$1"
  [ -s "$data/out.txt" ] && { echo "--- the game printed:"; cat "$data/out.txt"; }
  [ -s "$data/lastline.log" ] && { echo "--- the game logged:"; cat "$data/lastline.log"; }
  [ -s "$data/xvfb.txt" ] && { echo "--- Xvfb printed:"; cat "$data/xvfb.txt"; }
  exit 1
}
for _ in $(seq 300); do
  [ -s "$data/display" ] && break
  kill -0 $xvfb 2>/dev/null || fail "Xvfb exited before it chose a display"
  sleep 0.1
done
[ -s "$data/display" ] || fail "Xvfb chose no display in 30 s"
export DISPLAY=":$(head -n 1 "$data/display")"
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getdisplaygeometry >/dev/null 2>"$data/probe.txt" ||
  fail "Xvfb on $DISPLAY accepts no client: $(cat "$data/probe.txt")"

# On X whatever the caller's shell says: a video driver left in it (the offscreen one a
# screenshot wants) would open the window where no X client can see it.
# In Chinese whatever the caller's locale says: the window is found by its title.
SDL_VIDEODRIVER=x11 "$program" --data-dir "$data" --lang zh --seconds 60 >"$data/out.txt" 2>&1 &
game=$!
# True once the game has ended, with its exit code in rc.
rc=""
ended() {
  kill -0 $game 2>/dev/null && return 1
  wait $game
  rc=$?
  game=""
}
window=""
for _ in $(seq 300); do  # up to 30 s: a loaded 2-core machine starts slowly
  ended && fail "the game exited with code $rc before its window opened"
  # Found by process and checked by title (xdotool's name search does not match CJK).
  window=$(xdotool search --pid "$game" 2>/dev/null | head -n 1)
  [ -n "$window" ] && [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "最后防线" ] && break
  window=""
  sleep 0.1
done
[ -n "$window" ] || fail "the window did not open in 30 s"
echo "window $window is open"
# A key sent before the window is mapped and reading events is lost, and a loaded machine can
# take a while to get there: so each second, while the game runs, press Esc when the menu does
# not ask (yet, or again) and Enter when it asks. The menu says which in the game's log.
asks() { grep -E "MENU: (asking before the game ends|the player plays on)" "$data/lastline.log" 2>/dev/null | tail -n 1 | grep -q asking; }
for _ in $(seq 20); do
  ended && break
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  if asks; then xdotool key --window "$window" Return; else xdotool key --window "$window" Escape; fi
  for _ in $(seq 10); do kill -0 $game 2>/dev/null || break; sleep 0.1; done
done
[ -n "$rc" ] || ended || fail "Esc and Enter did not close the window"
cat "$data/out.txt"
[ "$rc" -eq 0 ] || { echo "exit code $rc"; exit 1; }
echo "closed on Esc and Enter"
