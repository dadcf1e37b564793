#!/usr/bin/env bash
# SIGTERM at each moment of Mavrix's start-up keeps the file it was started on in the recent-file
# list, and ends it with status 143: as soon as its main has begun (its mask holds SIGTERM), once
# it has a socket open (the X server's), once its window exists, and once the window shows; each
# moment a few times. A SIGHUP sent at the start to a run that began with it ignored (nohup) is
# still ignored. On a private Xvfb; skipped (77), saying why, where that cannot start.
#
#     start_up_signals.sh MAVRIX
set -euo pipefail
here=$(dirname "$0")
mavrix=$(realpath "$1")

skip() {
    echo "SKIPPED: $*" >&2
    exit 77
}

source "$here/../support/xvfb.sh"
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done

work=$(mktemp -d)
pid=
cleanup() {
    [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
    kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
start_xvfb "$work"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

settings_file() { echo "$XDG_CONFIG_HOME/Local AppWizard-Generated Applications/Mavrix.conf"; }

# The recent files as the settings list them, one a line, File1 first.
recent_files() {
    [ -f "$(settings_file)" ] || return 0
    sed -n 's/^File\([1-4]\)=\(.*\)$/\1 \2/p' "$(settings_file)" | sort -n | cut -d' ' -f2-
}

# Whether the process runs Mavrix and its main thread blocks SIGTERM (bit 15 of its mask).
holds_term() {
    local name value
    [ "$(readlink "/proc/$1/exe" 2>/dev/null)" = "$mavrix" ] || return 1
    while read -r name value; do
        [ "$name" = SigBlk: ] && (((0x$value >> 14) & 1)) && return 0
    done <"/proc/$1/status" 2>/dev/null
    return 1
}

has_socket() {
    find "/proc/$1/fd" -lname 'socket:*' 2>/dev/null | grep -q .
}

# until_true SECONDS COMMAND...: whether COMMAND succeeds before SECONDS have passed, asking
# again at once each time it fails.
until_true() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
    done
}

# reached MOMENT: whether the run's start-up has reached it.
reached() {
    case $1 in
    main) until_true 20 holds_term "$pid" ;;
    socket) until_true 20 has_socket "$pid" ;;
    window) timeout 20 xdotool search --sync --name "^Mavrix - opened.txt\$" >/dev/null ;;
    shown) [ -n "$(wait_for_window "^Mavrix - opened.txt\$")" ] ;;
    esac
}

# start [ENV...]: starts Mavrix on opened.txt in the row's folder; pid is its process. The
# subshell execs it, so that the process signalled is Mavrix, without the test's traps.
start() {
    (
        trap - EXIT
        exec env "$@" "$mavrix" "$row/opened.txt" 2>>"$row/stderr"
    ) &
    pid=$!
}

# A fresh folder with settings that list old.txt, and the file opened.txt to start on.
new_row() {
    row="$work/$1"
    mkdir -p "$row"
    export XDG_CONFIG_HOME="$row/config"
    mkdir -p "$(dirname "$(settings_file)")"
    printf '[Recent%%20File%%20List]\nFile1=%s\n' "$row/old.txt" >"$(settings_file)"
    : >"$row/opened.txt"
}

# ends STATUS NAME: waits for the run to end; checks its status and the list.
ends() {
    local status=0
    timeout 60 tail --pid="$pid" -f /dev/null || fail "$2: still running after 60 s"
    wait "$pid" || status=$?
    pid=
    [ "$status" = "$1" ] || fail "$2: exit status $status, expected $1"
    local expected
    expected=$(printf '%s\n' "$row/opened.txt" "$row/old.txt")
    [ "$(recent_files)" = "$expected" ] ||
        fail "$2: recent files are '$(recent_files)', expected '$expected'"
}

for moment in main socket window shown; do
    for attempt in 1 2 3; do
        new_row "$moment-$attempt"
        start
        reached "$moment" || fail "$moment $attempt: not reached"
        kill -TERM "$pid"
        ends 143 "SIGTERM at $moment, run $attempt"
    done
done

new_row nohup
start --ignore-signal=HUP
reached main || fail "nohup: main not reached"
kill -HUP "$pid"
reached shown || fail "nohup: no window after SIGHUP"
kill -TERM "$pid"
ends 143 "SIGHUP ignored, then SIGTERM"

if [ "$failures" -gt 0 ]; then
    for log in "$work"/*/stderr; do
        echo "--- $log"
        cat "$log"
    done
    exit 1
fi
echo "SIGTERM at every moment of start-up kept the file in the recent-file list"
