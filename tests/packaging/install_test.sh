#!/usr/bin/env bash
# Installs the build in $1 into a temporary prefix, validates the desktop entry and the AppStream
# metadata there, and starts the installed game from a foreign folder without --assets: it must
# print version $2 and start with every resource found.
set -euo pipefail
build="$1"
version="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || {
    cat "$work/install.log" >&2
    fail "cmake --install failed"
}

app_id=org.numbleap.Numbleap
for file in bin/numbleap share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
    share/numbleap/music/theme.wav share/numbleap/fonts/Quicksand-Bold.ttf \
    share/numbleap/data/difficulty-presets.json share/numbleap/bg/home.jpg; do
    [ -f "$prefix/$file" ] || fail "$file is not installed"
done
for size in 16 24 32 48 64 128 256 512; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    [ -f "$icon" ] || fail "no ${size}x${size} icon"
    measured="$(identify -format '%m %wx%h' "$icon")"
    [ "$measured" = "PNG ${size}x${size}" ] || fail "the ${size}x${size} icon is $measured"
done

desktop-file-validate "$prefix/share/applications/$app_id.desktop" ||
    fail "desktop-file-validate refused the desktop entry"
appstreamcli validate --no-net --explain "$prefix/share/metainfo/$app_id.metainfo.xml" ||
    fail "appstreamcli refused the metadata"

cd "$work"
printed="$("$prefix/bin/numbleap" --version)"
[ "$printed" = "numbleap $version" ] || fail "--version printed \"$printed\""

# The game prints nothing on a start where it finds everything it reads.
"$prefix/bin/numbleap" --headless --frames 3 --data-dir "$work/data" >"$work/game.log" 2>&1 ||
    fail "the installed game failed: $(cat "$work/game.log")"
[ ! -s "$work/game.log" ] || fail "the installed game did not find its resources: $(cat "$work/game.log")"
echo "installed into a temporary prefix, validated and started"
