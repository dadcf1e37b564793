#!/usr/bin/env bash
# Mavrix's Gauss dialog shows the results of TABLE's typed systems (gauss_systems.txt), as a
# user types them and a screen reader reads them: a private X server, a session bus and the
# AT-SPI bus, the real program in the C locale, the dialog opened from the keyboard ("Our Work",
# "Mavrix") and gauss_systems_check.py typing each row and reading its results. Exits 77
# (skipped), saying why, when the buses cannot start.
#
#     gauss_systems.sh MAVRIX PYTHON3 TABLE
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
source "$here/../support/xvfb.sh"
source "$here/../support/atspi.sh"
mavrix=$(readlink -f "$1")
python=$2
table=$(readlink -f "$3")
require_atspi "$python"

start_desktop

export MAVRIX=$mavrix PYTHON=$python CHECK=$here/gauss_systems_check.py TABLE=$table WORK=$work
run_with_atspi '
    launcher=$atspi_launcher

    (cd "$WORK" && LC_ALL=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
        exec "$MAVRIX" >"$WORK/mavrix.log" 2>&1) &
    program=$!
    # Mavrix saves its settings into WORK when told to end: wait for it before WORK goes.
    trap "kill $program $launcher 2>/dev/null || true; wait $program 2>/dev/null || true" EXIT

    main=$(timeout 20 xdotool search --sync --onlyvisible --name "^Mavrix - Untitled$" | head -n 1)
    xdotool windowfocus --sync "$main"
    # "Our Work" has no mnemonic and is the last menu: open File, then go left to it.
    xdotool key alt+f Left Down Return
    dialog=$(timeout 20 xdotool search --sync --onlyvisible \
        --name "^Mavrix: Gauss Elimination Method$" | head -n 1)
    "$PYTHON" "$CHECK" "$TABLE" "$dialog"
'
