#!/usr/bin/env bash
# Opens the real window under Xvfb on the menu, presses Esc (the game asks before it ends) and
# then Enter (yes), and expects a clean exit.
# Exit 77 (skipped) when the machine has no Xvfb or xdotool (see xvfb.sh).
set -u
program=$1
source "$(dirname "$0")/xvfb.sh" window_esc.sh

mkdir -p "$work/data"
start_game "$work/data" --seconds 60
echo "window $window is open"
quit_by_menu
cat "$work/out.txt"
echo "closed on Esc and Enter"
