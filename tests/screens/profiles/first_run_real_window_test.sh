#!/usr/bin/env bash
# A first start of the game in a real X window on a virtual display, played with the X server's
# own pointer: a press on a picture, then on a difficulty, must complete the blank profile in
# profiles.json. Exits 77 (skipped) when Xvfb or xdotool is missing.
set -euo pipefail
game="$1"
source "$(dirname "$0")/../../support/real_window.sh"
require_tools Xvfb xdotool
show_details() {
    echo "--- profiles.json:"
    cat "$work/data/profiles.json" 2>/dev/null || true
}
start_virtual_display
export SDL_AUDIODRIVER=dummy

mkdir -p "$work/data"
start_game "^Numbleap$" "$game" --window 540x960 --data-dir "$work/data"
sleep 1.5

# The 540-pixel window halves the logical units. On a first start the picture grid lies at
# 624..1588 and the leopard is the first tile of its third row; after the slide the difficulty
# "moderate" is the third choice, centred at 540, 1030.
press() {
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.2
    xdotool mousedown 1
    sleep 0.2
    xdotool mouseup 1
    sleep 0.8
}
press 104 668
press 270 515

save_holds profiles.json '"avatar":"leopard","created":"[0-9]*/[0-9]*/[0-9]*","difficulty":"moderate"' ||
    fail "the pointer did not complete the profile"
kill -0 "$game_pid" 2>/dev/null || fail "the game ended early"
echo "Real window: the X pointer picked the leopard and moderate for the first profile."
