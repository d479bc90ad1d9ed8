#!/usr/bin/env bash
# A journey level played in a real X window on a virtual display with the X server's own
# pointer: two drags across the wheel must solve both equations of a level whose wheel and
# equations the test has saved, and complete it. Exits 77 (skipped) when Xvfb or xdotool is
# missing.
set -euo pipefail
game="$1"
source "$(dirname "$0")/../../support/real_window.sh"
require_tools Xvfb xdotool
start_virtual_display

# A player who has seen the lesson, and the first level of the journey with the wheel 3, 4, 5, 6
# and the equations 3 + 4 = 7 and 6 - 5 = 1.
start_in_first_level "$game" '{"elapsedTime":0,"equations":[[3,"+",4,"=",7],[6,"-",5,"=",1]],"failed":false,"hints":{},"points":0,"numbers":[3,4,5,6],"record":0,"solvedEquations":{}}'

# The 540-pixel window halves the logical units. The wheel's middle is at 540, 1380, its four
# numbers 240 above, right of, below and left of it: 3, 4, 5 and 6.
drag() {
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.2
    xdotool mousedown 1
    shift 2
    while [ $# -gt 0 ]; do
        sleep 0.15
        xdotool mousemove --window "$window" "$1" "$2"
        shift 2
    done
    sleep 0.2
    xdotool mouseup 1
    sleep 1
}
drag 270 570 270 690 390 690
save_holds grassland.json '"solvedEquations":{"0":\[3,4\]}' ||
    fail "the drag through 3 and 4 did not solve 3 + 4 = 7"
drag 150 690 270 690 270 810
save_holds grassland.json '"0":\[3,4\],"1":\[6,5\]' ||
    fail "the drag through 6 and 5 did not solve 6 - 5 = 1"
save_holds profiles.json '"levelUnlocked":1' || fail "the level was not completed"
kill -0 "$game_pid" 2>/dev/null || fail "the game ended early"
echo "Real window: the X pointer solved both equations of the level by dragging and completed it."
