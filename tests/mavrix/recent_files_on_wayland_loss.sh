#!/usr/bin/env bash
# Mavrix's recent-file list changes without pause (recent_files_churn.py, through AT-SPI) while
# its private headless sway is killed: the connection breaks, the settings are saved from the
# GUI thread, and the saved file is whole and holds the four files. Where the kill lands in a
# change of the list is not up to the test, and a save beside a change need not show (Qt is not
# built for ThreadSanitizer here); whatever it is, the file must be so. Skipped (77), saying
# why, where sway or the buses cannot start.
#
#     recent_files_on_wayland_loss.sh MAVRIX PYTHON3
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
source "$here/../support/compositor.sh"
source "$here/../support/atspi.sh"
mavrix=$(readlink -f "$1")
python=$2
require_atspi "$python"

work=$(mktemp -d)
chmod 755 "$work" # sway runs as nobody when the test runs as root
compositor_pid=
cleanup() {
    [ -z "$compositor_pid" ] || kill -KILL "$compositor_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
unset DBUS_SESSION_BUS_ADDRESS
dbus-run-session -- true 2>"$work/dbus.log" || skip "no session bus: $(cat "$work/dbus.log")"
start_compositor sway "$work"

files=()
for name in a b c d; do
    : >"$work/$name.txt"
    files+=("$work/$name.txt")
done
settings="$XDG_CONFIG_HOME/Local AppWizard-Generated Applications/Mavrix.conf"
mkdir -p "$(dirname "$settings")"
printf '[Recent%%20File%%20List]\nFile1=%s\nFile2=%s\nFile3=%s\n' \
    "${files[1]}" "${files[2]}" "${files[3]}" >"$settings"

export MAVRIX=$mavrix PYTHON=$python CHURN=$here/recent_files_churn.py WORK=$work
export FIRST=${files[0]} COMPOSITOR_PID=$compositor_pid
run_with_atspi '
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$MAVRIX" "$FIRST" 2>"$WORK/mavrix.err" &
    program=$!
    "$PYTHON" "$CHURN" >"$WORK/churn.out" 2>"$WORK/churn.err" &
    churn=$!
    trap "kill $program $churn $atspi_launcher 2>/dev/null || true" EXIT
    # Well into the churn, the compositor dies.
    for _ in $(seq 200); do
        grep -q "^changed 20$" "$WORK/churn.out" && break
        kill -0 "$churn" 2>/dev/null || break
        sleep 0.1
    done
    grep -q "^changed 20$" "$WORK/churn.out" || {
        echo "FAIL: the recent-file list did not change: $(cat "$WORK/churn.err")"
        exit 1
    }
    kill -KILL "$COMPOSITOR_PID"
    status=0
    wait "$program" || status=$?
    echo "$status" >"$WORK/status"
'
status=$(cat "$work/status")
echo "compositor killed after $(tail -n 1 "$work/churn.out"): status $status"
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
[ "$status" -eq 1 ] || fail "ended with status $status, not 1"
if grep -q 'Sanitizer' "$work/mavrix.err"; then
    fail "a sanitizer spoke:"
    cat "$work/mavrix.err"
fi
# Whole: one section, File1 to File4, each one of the four files, none twice.
"$python" - "$settings" "${files[@]}" <<'PY' || fail "the saved settings are not whole"
import configparser, sys
settings = configparser.ConfigParser(interpolation=None)
settings.optionxform = str
settings.read(sys.argv[1])
listed = [settings["Recent%20File%20List"].get(f"File{n}") for n in range(1, 5)]
print("saved:", listed)
sys.exit(0 if sorted(listed) == sorted(sys.argv[2:]) else 1)
PY
exit "$failures"
