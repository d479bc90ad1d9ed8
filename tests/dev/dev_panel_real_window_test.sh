#!/usr/bin/env bash
# The developer panel in a real X window on a virtual display: the backquote key, pressed on the
# X server's keyboard, slides the panel in over a journey level, and a click with the X server's
# pointer on its "Solve Equation" button solves the level's first equation, one on "Skip Level"
# the rest. Exits 77 (skipped) when Xvfb or xdotool is missing.
set -euo pipefail
game="$1"
source "$(dirname "$0")/../support/real_window.sh"
require_tools Xvfb xdotool
start_virtual_display

# A player who has seen the lesson, in the first level of the journey with the wheel 3, 4, 5, 6
# and the equations 3 + 4 = 7, 6 - 5 = 1 and 3 * 4 = 12.
start_in_first_level "$game" '{"elapsedTime":0,"equations":[[3,"+",4,"=",7],[6,"-",5,"=",1],[3,"*",4,"=",12]],"failed":false,"hints":{},"points":0,"numbers":[3,4,5,6],"record":0,"solvedEquations":{}}'

click() {
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.3
    xdotool click 1
    sleep 0.5
}
# On a loaded machine a click can come before the panel has seen the pointer arrive: it is made
# again, up to three times in all, until the save it must bring shows.
click_until_saved() {
    for _ in 1 2 3; do
        click "$1" "$2"
        save_holds "$3" "$4" && return 0
    done
    return 1
}

xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key grave
sleep 0.8
# At a window 960 high the panel's buttons are 23 points apart, the level's below its other four.
click_until_saved 200 220 grassland.json '"solvedEquations":{"0":\[3,4\]}' ||
    fail "the panel's Solve Equation did not solve 3 + 4 = 7"
click_until_saved 200 197 profiles.json '"levelUnlocked":1' ||
    fail "the panel's Skip Level did not complete the level"
grep -q '"1":\[6,5\],"2":\[3,4\]' "$work/data/grassland.json" ||
    fail "Skip Level did not solve the remaining equations in order"
xdotool key grave
sleep 0.5
kill -0 "$game_pid" 2>/dev/null || fail "the game ended early"
echo "Real window: the backquote key opened the panel, whose level actions solved and skipped the level."
