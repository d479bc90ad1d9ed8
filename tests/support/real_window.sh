# Shared by the tests that play the game in a real X window on a virtual display; source it.
# require_tools exits 77 (skipped) when a tool is missing; start_virtual_display makes $work,
# starts Xvfb on a free display and exports DISPLAY. Everything ends with the script: the game
# started into $game_pid, Xvfb and $work. fail prints the game's log and, first, the file named
# by $details_file when one is set, and show_details when the test defines it.

require_tools() {
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIPPED: $tool is not installed (scripts/install-deps installs it)"
            exit 77
        fi
    done
}

work=""
details_file=""
xvfb_pid=""
game_pid=""

cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    [ -n "$work" ] && rm -rf "$work"
}

fail() {
    echo "FAILED: $*"
    if [ -n "$details_file" ]; then
        echo "--- $(basename "$details_file"):"
        cat "$details_file" 2>/dev/null || true
    fi
    if declare -F show_details >/dev/null; then
        show_details
    fi
    echo "--- game output:"
    cat "$work/game.log" || true
    exit 1
}

start_virtual_display() {
    work="$(mktemp -d)"
    trap cleanup EXIT
    # Xvfb picks a free display and writes its number to the descriptor.
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1024x1200x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$work/display")"
    unset SDL_VIDEODRIVER
}

# Starts the game, the command line given as the arguments after the title, into $game_pid with
# its output in $work/game.log, and waits for its visible window whose title matches the pattern
# into $window. X and GL libraries keep allocations until exit; leak reports there are not the
# game's.
start_game() {
    local title="$1"
    shift
    ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$@" >"$work/game.log" 2>&1 &
    game_pid=$!
    window="$(timeout 30 xdotool search --sync --onlyvisible --name "$title" | head -n1)" ||
        fail "no game window appeared"
}

# Waits up to five seconds for the save named by the first argument (in $work/data) to hold the
# grep pattern given as the second; false when it does not.
save_holds() {
    for _ in $(seq 50); do
        grep -q "$2" "$work/data/$1" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}

# Starts the game given as the first argument in a 540 x 960 window, for a player who has made a
# profile and seen the lesson, straight in the first journey level, whose saved level record is the
# second argument. The saves are in $work/data; a failure shows the level file. No sound.
start_in_first_level() {
    export SDL_AUDIODRIVER=dummy
    details_file="$work/data/grassland.json"
    mkdir -p "$work/data"
    echo '[{"avatar":"leopard","created":"1/2/2025","difficulty":"beginner","isTutorialComplete":true}]' \
        >"$work/data/profiles.json"
    echo "{\"0\":$2}" >"$work/data/grassland.json"
    start_game "^Numbleap$" "$1" --window 540x960 --data-dir "$work/data" \
        --open /level '{"level":0,"mode":"journey"}'
    sleep 1.5
}
