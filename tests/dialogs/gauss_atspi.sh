#!/usr/bin/env bash
# Mavrix through the accessibility bus, as a screen reader meets it: a private X server, a
# session bus and the AT-SPI bus, the real program, and gauss_atspi_check.py reading its window
# and then its Gauss dialog, which is opened from the keyboard ("Our Work", "Mavrix"): the menu
# item's own action would not answer until the modal dialog closes. Exits 77 (skipped), saying
# why, when the buses cannot start.
#
#     gauss_atspi.sh MAVRIX PYTHON3
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
source "$here/../support/xvfb.sh"
source "$here/../support/atspi.sh"
mavrix=$(readlink -f "$1")
python=$2
require_atspi "$python"

start_desktop

export MAVRIX=$mavrix PYTHON=$python CHECK=$here/gauss_atspi_check.py WORK=$work
run_with_atspi '
    launcher=$atspi_launcher

    (cd "$WORK" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
        exec "$MAVRIX" >"$WORK/mavrix.log" 2>&1) &
    program=$!
    # Mavrix saves its settings into WORK when told to end: wait for it before WORK goes.
    trap "kill $program $launcher 2>/dev/null || true; wait $program 2>/dev/null || true" EXIT
    "$PYTHON" "$CHECK" window

    main=$(timeout 20 xdotool search --sync --onlyvisible --name "^Mavrix - Untitled$" | head -n 1)
    xdotool windowfocus --sync "$main"
    # "Our Work" has no mnemonic and is the last menu: open File, then go left to it.
    xdotool key alt+f Left Down Return
    "$PYTHON" "$CHECK" dialog
'
