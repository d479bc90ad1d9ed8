#!/usr/bin/env bash
# Plays `numbleap` in a real X window on a virtual display: the window is resized, F11 turns full
# screen on and off, and the size of the last run is the window's at the next start, held within
# the display; a size larger than the display is held to it. Exits 77 (skipped) when Xvfb or
# xdotool is missing.
set -euo pipefail
game="$1"
source "$(dirname "$0")/../support/real_window.sh"
require_tools Xvfb xdotool
start_virtual_display
unset SDL_AUDIODRIVER
savegame="$work/data/savegame.json"

saved() {
    sed -n "s/.*\"$1\":\\([^,}]*\\).*/\\1/p" "$savegame" 2>/dev/null
}
wait_for_saved() {
    for _ in $(seq 100); do
        [ "$(saved "$1")" = "$2" ] && return 0
        sleep 0.1
    done
    fail "the savegame kept $1 $(saved "$1"), not $2"
}
size_of_window() {
    xdotool getwindowgeometry "$window" | sed -n 's/ *Geometry: //p'
}
quit_game() {
    xdotool key --window "$window" Escape
    for _ in $(seq 100); do
        kill -0 "$game_pid" 2>/dev/null || return 0
        sleep 0.1
    done
    fail "the game did not end at the back request"
}

start_game "Numbleap" "$game" --data-dir "$work/data"
xdotool windowsize --sync "$window" 480 800
wait_for_saved windowWidth 480
wait_for_saved windowHeight 800
xdotool key --window "$window" F11
wait_for_saved fullscreen true
xdotool key --window "$window" F11
wait_for_saved fullscreen false
# Full screen kept the size of the window, which comes back with it.
wait_for_saved windowWidth 480
wait_for_saved windowHeight 800
quit_game

start_game "Numbleap" "$game" --data-dir "$work/data"
sleep 0.5
[ "$(size_of_window)" = "480x800" ] || fail "the window came back at $(size_of_window)"
quit_game

# A size saved on a larger display is held to this one (1024x1200).
sed -i 's/"windowWidth":[^,}]*/"windowWidth":3000/; s/"windowHeight":[^,}]*/"windowHeight":5000/' \
    "$savegame"
start_game "Numbleap" "$game" --data-dir "$work/data"
sleep 0.5
width="$(size_of_window)"
width="${width%x*}"
height="$(size_of_window)"
height="${height#*x}"
[ "$width" -le 1024 ] && [ "$height" -le 1200 ] || fail "the window opened at ${width}x$height"
quit_game
echo "the window's size and full screen were kept"
