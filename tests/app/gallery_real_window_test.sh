#!/usr/bin/env bash
# Runs `numbleap --gallery` in a real X window on a virtual display and presses the gallery's
# "next page" arrow with the X server's own pointer: the button must look different while held
# and must turn the page when let go. Exits 77 (skipped) when Xvfb, xdotool or ImageMagick's
# import is missing.
set -euo pipefail
game="$1"
source "$(dirname "$0")/../support/real_window.sh"
require_tools Xvfb xdotool import compare convert
start_virtual_display
unset SDL_AUDIODRIVER

start_game "Numbleap gallery" "$game" --gallery --window 540x960 --data-dir "$work/data"
wait_for_line() {
    for _ in $(seq 150); do
        grep -q "$1" "$work/game.log" && return 0
        kill -0 "$game_pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
wait_for_line "Gallery: page 1 of" || fail "the gallery did not show its first page"

# The arrow sits at 900..1050 x 30..140 in logical units; the 540-pixel window halves them.
x=487
y=42
region="60x40+457+22"
xdotool mousemove --window "$window" "$x" "$y"
sleep 0.7
import -window "$window" "$work/hover.png"
xdotool mousedown 1
sleep 0.7
import -window "$window" "$work/held.png"
grep -q "Gallery: page 2 of" "$work/game.log" && fail "the page turned before the button was let go"
xdotool mouseup 1
wait_for_line "Gallery: page 2 of" || fail "letting go of the arrow did not turn the page"

convert "$work/hover.png" -crop "$region" +repage "$work/hover-button.png"
convert "$work/held.png" -crop "$region" +repage "$work/held-button.png"
changed="$(compare -metric AE "$work/hover-button.png" "$work/held-button.png" null: 2>&1 || true)"
changed="${changed%% *}"
[ "${changed%.*}" -gt 200 ] 2>/dev/null ||
    fail "the held button looks like the hovered one ($changed pixels differ)"

# Escape is the back request, which ends the gallery.
xdotool key --window "$window" Escape
for _ in $(seq 100); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$game_pid" 2>/dev/null; then
    fail "the gallery did not end on the back request"
fi
wait "$game_pid" || fail "the gallery ended with an error"
game_pid=""
echo "Real window: the held arrow changed $changed pixels and turned the page."
