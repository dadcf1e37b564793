#!/usr/bin/env bash
# Both programs through the accessibility bus, as a screen reader meets them: a private X
# server, a session bus and the AT-SPI bus, the real programs, and screen_reader_check.py
# reading them. Mavrix: its view's tables, menus, toolbar and status bar with nothing hidden or
# unnamed, F10 then Down opening File, and a recent file's prompt. Tessara: the sample cells and
# a cluster with cells that no channel fits. Exits 77 (skipped), saying why, when the buses
# cannot start.
#
#     screen_reader.sh MAVRIX TESSARA EXAMPLES PYTHON3
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
source "$here/../support/xvfb.sh"
source "$here/../support/atspi.sh"
mavrix=$(readlink -f "$1")
tessara=$(readlink -f "$2")
examples=$(readlink -f "$3")
python=$4
require_atspi "$python"

start_desktop

# One recent file, so the File menu holds one.
mkdir -p "$work/config/Local AppWizard-Generated Applications" "$work/mavrix" "$work/full"
: >"$work/mavrix/notes.txt"
printf '[Recent%%20File%%20List]\nFile1=%s\n' "$work/mavrix/notes.txt" \
    >"$work/config/Local AppWizard-Generated Applications/Mavrix.conf"
# Cells 1 to 12 all adjacent: 11 and 12 find no channel.
cp "$examples"/tessaraHome.in "$work/full/"
"$python" - "$work/full" <<'PY'
import sys
rows = [" ".join("1" if i <= 12 and j < i else "0" for j in range(1, i + 1)) for i in range(1, 20)]
open(f"{sys.argv[1]}/tessaraAdj.in", "w").write("\n".join(rows) + "\n")
open(f"{sys.argv[1]}/tessaraCoc.in", "w").write("\n".join(" ".join("0" * i) for i in range(1, 20)) + "\n")
PY

export MAVRIX=$mavrix TESSARA=$tessara EXAMPLES=$examples PYTHON=$python WORK=$work
export CHECK=$here/screen_reader_check.py
run_with_atspi '
    source "$(dirname "$CHECK")/../support/xvfb.sh"
    launcher=$atspi_launcher
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
    pids=()
    # Mavrix saves its settings into WORK when told to end: wait for it before WORK goes.
    trap "kill \${pids[*]} $launcher 2>/dev/null || true; wait \${pids[*]} 2>/dev/null || true" EXIT

    (cd "$WORK/mavrix" && exec "$MAVRIX" >"$WORK/mavrix.log" 2>&1) &
    pids+=($!)
    "$PYTHON" "$CHECK" mavrix-window
    main=$(wait_for_window "^Mavrix - Untitled$")
    xdotool windowfocus --sync "$main"
    press_key F10
    "$PYTHON" "$CHECK" file-menu-open
    xdotool key Down
    "$PYTHON" "$CHECK" new-highlighted
    # From New, up past Exit to the recent file.
    xdotool key Up Up
    "$PYTHON" "$CHECK" recent-prompt
    xdotool key Escape Escape

    (cd "$EXAMPLES" && exec "$TESSARA" >"$WORK/tessara.log" 2>&1) &
    pids+=($!)
    "$PYTHON" "$CHECK" tessara-samples
    kill "${pids[1]}"
    (cd "$WORK/full" && exec "$TESSARA" >"$WORK/tessara-full.log" 2>&1) &
    pids+=($!)
    "$PYTHON" "$CHECK" tessara-unassignable
'
