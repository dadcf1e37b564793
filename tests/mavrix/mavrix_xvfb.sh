#!/usr/bin/env bash
# Runs Mavrix's X server test binary on a private Xvfb display.
#
#     mavrix_xvfb.sh MAVRIX_XSERVER_TESTS
set -euo pipefail
tests=$1

work=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and names it once it accepts connections.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp -noreset 3>"$work/display" \
    2>"$work/xvfb.log" &
xvfb=$!
read -r display <"$work/display"

export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
"$tests"
