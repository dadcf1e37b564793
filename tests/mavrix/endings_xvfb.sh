#!/usr/bin/env bash
# Every ending of a Mavrix run that lets it run code keeps the files it opened in the recent-file
# list: SIGTERM, SIGHUP, SIGINT, the X server going away and the window closed, each with the
# exit status a shell expects. Then two instances sharing the list end in both orders, and the
# one that ends last lists its file first, then the other's, then the older one.
#
#     endings_xvfb.sh MAVRIX
set -euo pipefail
source "$(dirname "$0")/../support/xvfb.sh"
mavrix=$1

for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done
# Debian's Python, which has python3-xlib, whatever python3 comes first on the PATH.
python=/usr/bin/python3
if ! "$python" -c 'import Xlib' 2>/dev/null; then
    echo "SKIP: $python cannot import Xlib (python3-xlib)"
    exit 77
fi

work=$(mktemp -d)
pids=()
xvfb_pid=
cleanup() {
    for pid in "${pids[@]}" $xvfb_pid; do kill -KILL "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

settings_file() { echo "$XDG_CONFIG_HOME/Local AppWizard-Generated Applications/Mavrix.conf"; }

# The recent files as the settings list them, one a line, File1 first.
recent_files() {
    local file
    file=$(settings_file)
    [ -f "$file" ] || return 0
    sed -n 's/^File\([1-4]\)=\(.*\)$/\1 \2/p' "$file" | sort -n | cut -d' ' -f2-
}

seed_settings() {
    mkdir -p "$(dirname "$(settings_file)")"
    printf '[Recent%%20File%%20List]\nFile1=%s\n' "$1" >"$(settings_file)"
}

# start NAME: starts Mavrix on a new file NAME.txt in the row's folder; sets started_pid once
# its window shows.
start() {
    local file="$row/$1.txt"
    : >"$file"
    # As from a terminal: a shell without job control would start it with SIGINT ignored.
    env --default-signal=INT "$mavrix" "$file" 2>>"$row/stderr" &
    started_pid=$!
    pids+=("$started_pid")
    if [ -z "$(wait_for_window "Mavrix - $1.txt")" ]; then
        fail "$1: no window"
        cat "$row/stderr"
    fi
}

# The window closed as a window manager closes it.
close_window() {
    "$python" - "$DISPLAY" "$1" <<'PY'
import sys
from Xlib import X, display, protocol
connection = display.Display(sys.argv[1])
target = connection.create_resource_object("window", int(sys.argv[2]))
event = protocol.event.ClientMessage(
    window=target, client_type=connection.intern_atom("WM_PROTOCOLS"),
    data=(32, [connection.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
target.send_event(event, event_mask=X.NoEventMask)
connection.sync()
PY
}

# ending EXPECTED_STATUS HOW
ending() {
    local expected=$1 how=$2 status=0
    row="$work/$how"
    mkdir -p "$row"
    start_xvfb "$row"
    seed_settings "$row/old.txt"
    start opened
    case $how in
    TERM | HUP | INT) kill -"$how" "$started_pid" ;;
    xserver) kill -TERM "$xvfb_pid" ;;
    close) close_window "$(wait_for_window "Mavrix - opened.txt")" ;;
    esac
    timeout 60 tail --pid="$started_pid" -f /dev/null || fail "$how: still running after 60 s"
    wait "$started_pid" || status=$?
    [ "$status" = "$expected" ] || fail "$how: exit status $status, expected $expected"
    local expected_list
    expected_list=$(printf '%s\n' "$row/opened.txt" "$row/old.txt")
    [ "$(recent_files)" = "$expected_list" ] ||
        fail "$how: recent files are '$(recent_files)', expected '$expected_list'"
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
}

# two_instances FIRST_TO_END SECOND_TO_END
two_instances() {
    row="$work/two-$1-$2"
    mkdir -p "$row"
    start_xvfb "$row"
    seed_settings "$row/old.txt"
    local first second
    start "$1"
    first=$started_pid
    start "$2"
    second=$started_pid
    kill -TERM "$first"
    wait "$first" || true
    kill -TERM "$second"
    wait "$second" || true
    local expected_list
    expected_list=$(printf '%s\n' "$row/$2.txt" "$row/$1.txt" "$row/old.txt")
    [ "$(recent_files)" = "$expected_list" ] ||
        fail "two instances, $1 ending first: recent files are '$(recent_files)'," \
            "expected '$expected_list'"
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
}

ending 143 TERM
ending 129 HUP
ending 130 INT
ending 1 xserver
ending 0 close
two_instances a c
two_instances c a

if [ "$failures" -gt 0 ]; then
    for log in "$work"/*/stderr; do
        echo "--- $log"
        cat "$log"
    done
    exit 1
fi
echo "every ending kept the recent-file list"
