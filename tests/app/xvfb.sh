# Sourced by the tests that drive the real window under Xvfb with xdotool: a display of its
# own, the game started on it and found by its window, and the ways to end it cleanly.
#   source xvfb.sh NAME      (NAME: the test's name in the skip ledger)
# Without Xvfb or xdotool the test is skipped (exit 77), noted in the skip ledger
# ($LASTLINE_SKIPPED_ROWS) under the test's name ($LASTLINE_TEST, else NAME).
# Leaves: $work (a folder removed at the end), $DISPLAY, and the functions below.

if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
  echo "skipped: no Xvfb or xdotool"
  [ -n "${LASTLINE_SKIPPED_ROWS:-}" ] &&
    printf 'xvfb\t%s\tno Xvfb or xdotool\n' "${LASTLINE_TEST:-$1}" >>"$LASTLINE_SKIPPED_ROWS"
  exit 77
fi

# Xvfb picks a free display itself and tells us which, so parallel tests never collide.
# -noreset: by default the server starts over whenever its last client leaves, and a client
# that connects while it does is turned away. xdotool's probes come and go, so the game could
# arrive in such a gap on a loaded machine and find "x11 not available".
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>"$work/display" \
  >"$work/xvfb.txt" 2>&1 &
xvfb=$!
game=""
data=""
trap '[ -n "$game" ] && kill $game 2>/dev/null; kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
fail() {  # WHY: says why, with what the game and the server printed, and fails
  echo "$1"
  [ -s "$work/out.txt" ] && { echo "--- the game printed:"; cat "$work/out.txt"; }
  [ -n "$data" ] && [ -s "$data/lastline.log" ] && { echo "--- the game logged:"; cat "$data/lastline.log"; }
  [ -s "$work/xvfb.txt" ] && { echo "--- Xvfb printed:"; cat "$work/xvfb.txt"; }
  exit 1
}
for _ in $(seq 300); do
  [ -s "$work/display" ] && break
  kill -0 $xvfb 2>/dev/null || fail "Xvfb exited before it chose a display"
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb chose no display in 30 s"
export DISPLAY=":$(head -n 1 "$work/display")"
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getdisplaygeometry >/dev/null 2>"$work/probe.txt" ||
  fail "Xvfb on $DISPLAY accepts no client: $(cat "$work/probe.txt")"

rc=""
# True once the game has ended, with its exit code in rc.
ended() {
  kill -0 $game 2>/dev/null && return 1
  wait $game
  rc=$?
  game=""
}

window=""
logged=0
# This run's lines of the game's log.
run_log() { tail -n +$((logged + 1)) "$data/lastline.log" 2>/dev/null; }
# start_game DATA_DIR [FLAGS...]: starts the game on the display with its data in DATA_DIR and
# waits (30 s at most: a loaded 2-core machine starts slowly) for its window, in $window.
start_game() {
  data=$1
  shift
  rc=""
  # The log goes on from run to run in one folder: this run's lines are those after these.
  logged=$(cat "$data/lastline.log" 2>/dev/null | wc -l)
  # On X whatever the caller's shell says: a video driver left in it (the offscreen one a
  # screenshot wants) would open the window where no X client can see it.
  # In Chinese whatever the caller's locale says: the window is found by its title.
  SDL_VIDEODRIVER=x11 "$program" --data-dir "$data" --lang zh "$@" >"$work/out.txt" 2>&1 &
  game=$!
  window=""
  for _ in $(seq 300); do
    ended && fail "the game exited with code $rc before its window opened"
    find_window && return 0
    sleep 0.1
  done
  fail "the window did not open in 30 s"
}

# The game's window now, in $window: found by process and checked by title (xdotool's name
# search does not match CJK). A window opened fullscreen may be made anew as it settles.
find_window() {
  local found
  for found in $(xdotool search --pid "$game" 2>/dev/null); do
    if [ "$(xdotool getwindowname "$found" 2>/dev/null)" = "最后防线" ]; then
      window=$found
      return 0
    fi
  done
  return 1
}

# Waits (20 s at most) until this run's log has a line matching the pattern.
wait_log() {
  for _ in $(seq 200); do
    run_log | grep -qE "$1" && return 0
    ended && fail "the game exited with code $rc before it logged '$1'"
    sleep 0.1
  done
  fail "the game did not log '$1' in 20 s"
}

# Ends the game on the menu as a player does: Esc (it asks before it ends), then Enter (yes).
# A key sent before the window is mapped and reading events is lost, and a loaded machine can
# take a while to get there: so each second, while the game runs, press Esc when the menu
# does not ask (yet, or again) and Enter when it asks. The menu says which in the game's log.
quit_by_menu() {
  asks() { run_log | grep -E "MENU: (asking before the game ends|the player plays on)" | tail -n 1 | grep -q asking; }
  for _ in $(seq 30); do
    ended && break
    find_window || { sleep 0.5; continue; }
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    if asks; then
      xdotool key --window "$window" Return 2>/dev/null
    else
      xdotool key --window "$window" Escape 2>/dev/null
    fi
    for _ in $(seq 10); do kill -0 $game 2>/dev/null || break; sleep 0.1; done
  done
  [ -n "$rc" ] || ended || fail "Esc and Enter did not close the window"
  [ "$rc" -eq 0 ] || fail "the game ended with exit code $rc"
}
