#!/usr/bin/env bash
# The window manager asks Mavrix's window to close while the window waits for a print server
# that takes the request and never answers, within the wait's first 400 ms, before the box that
# offers Cancel shows. The window stays until the wait has ended and its message has been
# answered, then closes, and the program ends with status 0; nothing runs on a window already
# gone (AddressSanitizer says nothing). On a private X server; skipped (77), saying why, where
# Xvfb or python3-xlib is missing.
#
#     close_while_waiting.sh MAVRIX
set -euo pipefail
here=$(dirname "$0")
mavrix=$1
source "$here/../support/xvfb.sh"

skip() {
    echo "SKIPPED: $*" >&2
    exit 77
}
command -v Xvfb >/dev/null || skip "Xvfb is not installed"
command -v xdotool >/dev/null || skip "xdotool is not installed"
# Debian's Python, which has python3-xlib, whatever python3 comes first on the PATH.
python=/usr/bin/python3
"$python" -c 'import Xlib' 2>/dev/null || skip "$python cannot import Xlib (python3-xlib)"

work=$(mktemp -d)
xvfb_pid=
pids=()
cleanup() {
    for pid in "${pids[@]}" $xvfb_pid; do kill -KILL "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$work"

# The silent server: it takes each connection and reads the request, says "asked" once the
# first one arrives, and never answers.
mkfifo "$work/server.out"
"$python" - "$work/server.sock" >"$work/server.out" <<'PY' &
import socket, sys
server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1])
server.listen(8)
print("ready", flush=True)
held = []
while True:
    connection, _ = server.accept()
    held.append(connection)
    if connection.recv(4096):
        print("asked", flush=True)
PY
pids+=($!)
exec 3<"$work/server.out"
read -r line <&3
[ "$line" = ready ] || {
    echo "FAIL: the silent server did not start"
    exit 1
}

cd "$work"
CUPS_SERVER="$work/server.sock" PRINT_SERVER_WAIT=2 "$mavrix" 2>"$work/mavrix.err" &
mavrix_pid=$!
pids+=($mavrix_pid)
window=$(wait_for_window '^Mavrix - Untitled$')
[ -n "$window" ] || {
    echo "FAIL: no Mavrix window"; cat "$work/mavrix.err"
    exit 1
}
xdotool windowfocus --sync "$window"
xdotool key ctrl+p
read -r line <&3
start=$(date +%s%N)
# As a window manager asks a window to close.
"$python" - "$window" <<'PY'
import sys
from Xlib import X, display, protocol
connection = display.Display()
target = connection.create_resource_object("window", int(sys.argv[1]))
event = protocol.event.ClientMessage(
    window=target, client_type=connection.intern_atom("WM_PROTOCOLS"),
    data=(32, [connection.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
target.send_event(event, event_mask=X.NoEventMask)
connection.sync()
PY
asked_ms=$((($(date +%s%N) - start) / 1000000))
[ "$asked_ms" -lt 400 ] || skip "the close was asked $asked_ms ms into the wait, not within 400 ms"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
# The wait ends as the server stays silent, and says so; the window is still there.
message=$(wait_for_window '^Mavrix$')
if [ -z "$message" ]; then
    fail "no message said the print server did not answer"
else
    xdotool search --onlyvisible --name '^Mavrix - Untitled$' >/dev/null ||
        fail "the window closed before the wait's message was answered"
    xdotool windowfocus --sync "$message"
    xdotool key Return
fi
status=0
if ! timeout 20 tail --pid="$mavrix_pid" -f /dev/null; then
    fail "the window did not close after the wait"
    for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do xdotool getwindowname $w; done
    cat "$work/mavrix.err"
    kill -KILL "$mavrix_pid"
fi
wait "$mavrix_pid" || status=$?
echo "closed $asked_ms ms into the wait: status $status"
[ "$status" -eq 0 ] || fail "ended with status $status, not 0"
if grep -q 'Sanitizer' "$work/mavrix.err"; then
    fail "a sanitizer spoke:"
    cat "$work/mavrix.err"
fi
exit "$failures"
