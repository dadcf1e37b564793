#!/usr/bin/env bash
# Mavrix's Gauss dialog on a real X server: "Our Work", "Mavrix" opened from the keyboard, the
# first worked example typed with Tab between the boxes, Compute pressed; the solution labels
# must then read 1.000000, 2.000000 and 3.000000. The labels are read by gauss_label_check,
# which compares their pixels with its own rendering of those texts.
#
#     gauss_xvfb.sh MAVRIX GAUSS_LABEL_CHECK
set -euo pipefail
source "$(dirname "$0")/../support/xvfb.sh"
mavrix=$1
check=$2

work=$(mktemp -d)
pids=()
fail() {
    echo "$*" >&2
    cat "$work/mavrix.log" >&2
    exit 1
}
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$work"
pids+=("$xvfb_pid")

(cd "$work" && exec "$mavrix" >"$work/mavrix.log" 2>&1) &
pids+=($!)
main=$(wait_for_window '^Mavrix - Untitled$')
[ -n "$main" ] || fail "no main window"
xdotool windowfocus --sync "$main"

# "Our Work" has no mnemonic and is the last menu: open File, then go left to it.
xdotool key alt+f Left Down Return
dialog=$(wait_for_window '^Mavrix: Gauss Elimination Method$')
[ -n "$dialog" ] || fail "no Gauss dialog"
xdotool windowfocus --sync "$dialog"

# The focus starts on OK; OK, Cancel and Compute come before the first box in the tab order.
xdotool key Tab Tab Tab
for value in 4 -2 1 2 5 -3 1 1 6 3 3 21; do
    xdotool type -- "$value"
    xdotool key Tab
done
# After the last box the tab order goes round to OK, then Cancel, then Compute.
xdotool key Tab Tab space

(cd "$work" && "$check" "$dialog" 1.000000 2.000000 3.000000) || {
    cp "$work"/*.png . 2>/dev/null
    fail "the labels do not read 1.000000, 2.000000 and 3.000000 (see shown.png, expected.png)"
}
