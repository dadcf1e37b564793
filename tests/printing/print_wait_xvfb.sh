#!/usr/bin/env bash
# While Mavrix waits for a print server's answer, the program goes on: the box that says so
# shows on a real X server, and SIGTERM then ends the program within a second, with the status
# a shell expects (143). Run by private_cupsd.sh, through a relay in front of its server that
# holds back the answer to Create-Job, and the job thus made is not left on the server; skipped
# (77), saying why, where Xvfb or xdotool is missing.
#
#     private_cupsd.sh print_wait_xvfb.sh MAVRIX
set -euo pipefail
here=$(dirname "$0")
mavrix=$1
source "$here/../support/xvfb.sh"

skip() {
    echo "SKIPPED: $*" >&2
    exit 77
}
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done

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
"$here/ipp_relay.py" "$work/relay.sock" "$CUPS_SERVER" create-job >"$work/relay.out" &
pids+=($!)
for _ in $(seq 100); do
    grep -q ready "$work/relay.out" 2>/dev/null && break
    sleep 0.1
done
grep -q ready "$work/relay.out" || {
    echo "FAIL: the relay did not start"
    exit 1
}

cd "$work"
CUPS_SERVER="$work/relay.sock" PRINT_SERVER_WAIT=20 "$mavrix" 2>"$work/mavrix.err" &
mavrix_pid=$!
pids+=($mavrix_pid)
window=$(wait_for_window '^Mavrix - Untitled$')
[ -n "$window" ] || {
    echo "FAIL: no Mavrix window"
    exit 1
}
xdotool windowfocus --sync "$window"
xdotool key ctrl+p
dialog=$(wait_for_window '^Print$')
[ -n "$dialog" ] || {
    echo "FAIL: Ctrl+P showed no Print dialog"
    exit 1
}
xdotool windowfocus --sync "$dialog"
xdotool key Return
# The box that says what the window waits for, titled by the program's name.
box=$(wait_for_window '^Mavrix$')
[ -n "$box" ] || {
    echo "FAIL: no box showed while the print server did not answer"
    cat "$work/mavrix.err"
    exit 1
}
start=$(date +%s%N)
kill -TERM "$mavrix_pid"
status=0
wait "$mavrix_pid" || status=$?
elapsed=$((($(date +%s%N) - start) / 1000000))
echo "SIGTERM while waiting: status $status after $elapsed ms"
failures=0
[ "$status" -eq 143 ] || {
    echo "FAIL: ended with status $status, not 143"
    failures=1
}
[ "$elapsed" -lt 1000 ] || {
    echo "FAIL: took $elapsed ms to end"
    failures=1
}
# The job whose number never came is not left waiting on the server.
for _ in $(seq 50); do
    [ -z "$(lpstat -o 2>/dev/null)" ] && break
    sleep 0.1
done
[ -z "$(lpstat -o 2>/dev/null)" ] || {
    echo "FAIL: a job was left on the server: $(lpstat -o)"
    failures=1
}
if grep -q '^mavrix: ' "$work/mavrix.err"; then
    echo "FAIL: said more than nothing:"
    cat "$work/mavrix.err"
    failures=1
fi
exit "$failures"
