#!/usr/bin/env bash
# Every ending of a Mavrix run that lets it run code keeps the files it opened in the recent-file
# list, and leaves no lock beside the settings: SIGTERM, SIGHUP, SIGINT, the display server going
# away and the window closed, each with the exit status a shell expects. Then two instances
# sharing the list end in both orders, and together in one kill; the one that ends last lists
# its file first, then the other's, then the older one. On a private X server (xvfb), a private
# headless sway (sway), KDE's compositor on a virtual output (kwin) or GNOME's on a virtual
# monitor (mutter); skipped (77), saying why, where that cannot start. mutter names no windows
# without GNOME Shell: there a window shows when mutter shows one more, and closing it is
# Alt+F4 on the one it shows.
#
#     endings.sh xvfb|sway|kwin|mutter MAVRIX
set -euo pipefail
here=$(dirname "$0")
kind=$1
mavrix=$2

skip() {
    echo "SKIPPED: $*" >&2
    exit 77
}

case $kind in
xvfb)
    source "$here/../support/xvfb.sh"
    for tool in Xvfb xdotool; do
        command -v "$tool" >/dev/null || skip "$tool is not installed"
    done
    # Debian's Python, which has python3-xlib, whatever python3 comes first on the PATH.
    python=/usr/bin/python3
    "$python" -c 'import Xlib' 2>/dev/null || skip "$python cannot import Xlib (python3-xlib)"
    ;;
sway | kwin | mutter)
    source "$here/../support/compositor.sh"
    ;;
*)
    echo "usage: endings.sh xvfb|sway|kwin|mutter MAVRIX" >&2
    exit 2
    ;;
esac

work=$(mktemp -d)
chmod 755 "$work" # sway runs as nobody when the test runs as root
pids=()
display_pid=
cleanup() {
    for pid in "${pids[@]}" $display_pid; do kill -KILL "$pid" 2>/dev/null || true; done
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

# The display server of the row, started with its folders under ROW; display_pid is its
# process. row_windows counts the windows the row opened.
start_display() {
    row_windows=0
    if [ "$kind" = xvfb ]; then
        start_xvfb "$1"
        display_pid=$xvfb_pid
    else
        start_compositor "$kind" "$1"
        display_pid=$compositor_pid
    fi
}

stop_display() {
    kill "$display_pid" 2>/dev/null || true
    wait "$display_pid" 2>/dev/null || true
    # kwin and mutter are not this shell's children: their session buses are.
    timeout 10 tail --pid="$display_pid" -f /dev/null 2>/dev/null || true
    display_pid=
}

# Whether a window so titled shows, within 20 s; on mutter, whether it shows as many windows as
# the row opened.
window_shows() {
    if [ "$kind" = xvfb ]; then
        [ -n "$(wait_for_window "^$1\$")" ]
        return
    fi
    local attempt
    for attempt in $(seq 100); do
        if [ "$kind" = mutter ]; then
            [ "$("$here/../support/compositor-windows" count 2>/dev/null)" = "$row_windows" ] &&
                return 0
        else
            "$here/../support/compositor-windows" list 2>/dev/null | cut -f 2- |
                grep -qxF "$1" && return 0
        fi
        sleep 0.2
    done
    return 1
}

# The window so titled closed as the desktop closes it: a window manager's WM_DELETE_WINDOW
# under X, the compositor's close under Wayland.
close_window() {
    if [ "$kind" != xvfb ]; then
        "$here/../support/compositor-windows" close "$1"
        return
    fi
    "$python" - "$DISPLAY" "$(wait_for_window "^$1\$")" <<'PY'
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

# start NAME: starts Mavrix on a new file NAME.txt in the row's folder; sets started_pid once
# its window shows.
start() {
    local file="$row/$1.txt"
    : >"$file"
    # As from a terminal: a shell without job control would start it with SIGINT ignored.
    env --default-signal=INT "$mavrix" "$file" 2>>"$row/stderr" &
    started_pid=$!
    pids+=("$started_pid")
    row_windows=$((row_windows + 1))
    if ! window_shows "Mavrix - $1.txt"; then
        fail "$1: no window"
        cat "$row/stderr"
    fi
}

# Nothing of a save may stay behind: our lock, Qt's, or the one that removes a stale lock.
no_locks_left() {
    local left
    left=$(find "$(dirname "$(settings_file)")" -name '*.writing*' -o -name '*.lock' -o -name '*.rmlock')
    [ -z "$left" ] || fail "$1: left behind: $left"
}

# ending EXPECTED_STATUS HOW
ending() {
    local expected=$1 how=$2 status=0
    row="$work/$how"
    mkdir -p "$row"
    start_display "$row"
    seed_settings "$row/old.txt"
    start opened
    case $how in
    TERM | HUP | INT) kill -"$how" "$started_pid" ;;
    server) kill -TERM "$display_pid" ;;
    close) close_window "Mavrix - opened.txt" ;;
    esac
    timeout 60 tail --pid="$started_pid" -f /dev/null || fail "$how: still running after 60 s"
    wait "$started_pid" || status=$?
    [ "$status" = "$expected" ] || fail "$how: exit status $status, expected $expected"
    local expected_list
    expected_list=$(printf '%s\n' "$row/opened.txt" "$row/old.txt")
    [ "$(recent_files)" = "$expected_list" ] ||
        fail "$how: recent files are '$(recent_files)', expected '$expected_list'"
    no_locks_left "$how"
    stop_display
}

# two_instances FIRST_TO_END SECOND_TO_END, or two_instances together A C: ended one after the
# other, or both in one kill
two_instances() {
    local together=
    if [ "$1" = together ]; then
        together=1
        shift
    fi
    row="$work/two-$1-$2${together:+-together}"
    mkdir -p "$row"
    start_display "$row"
    seed_settings "$row/old.txt"
    local first second
    start "$1"
    first=$started_pid
    start "$2"
    second=$started_pid
    if [ -n "$together" ]; then
        kill -TERM "$first" "$second"
        wait "$first" "$second" || true
        # Either may end first: both files lead, in one order or the other.
        local list
        list=$(recent_files)
        [ "$list" = "$(printf '%s\n' "$row/$2.txt" "$row/$1.txt" "$row/old.txt")" ] ||
            [ "$list" = "$(printf '%s\n' "$row/$1.txt" "$row/$2.txt" "$row/old.txt")" ] ||
            fail "two instances ended together: recent files are '$list'"
    else
        kill -TERM "$first"
        wait "$first" || true
        kill -TERM "$second"
        wait "$second" || true
        local expected_list
        expected_list=$(printf '%s\n' "$row/$2.txt" "$row/$1.txt" "$row/old.txt")
        [ "$(recent_files)" = "$expected_list" ] ||
            fail "two instances, $1 ending first: recent files are '$(recent_files)'," \
                "expected '$expected_list'"
    fi
    no_locks_left "two instances $1 $2"
    stop_display
}

ending 143 TERM
ending 129 HUP
ending 130 INT
ending 1 server
ending 0 close
two_instances a c
two_instances c a
two_instances together a c

if [ "$failures" -gt 0 ]; then
    for log in "$work"/*/stderr; do
        echo "--- $log"
        cat "$log"
    done
    exit 1
fi
echo "every ending on $kind kept the recent-file list"
