# Sourced by the tests that read the programs through the accessibility bus, as a screen reader
# does. Where something they need is missing they are skipped: exit 77, saying why.

skip() {
    echo "SKIPPED: $*" >&2
    exit 77
}

# Skips unless the session bus, the AT-SPI bus, xdotool and PYTHON's pyatspi are installed.
require_atspi() {
    local python=$1 tool
    for tool in dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher xdotool; do
        command -v "$tool" >/dev/null || skip "$tool is not installed"
    done
    "$python" -c 'import pyatspi' 2>/dev/null || skip "$python has no pyatspi (python3-pyatspi)"
}

# Inside a session bus: starts the AT-SPI bus with its errors in LOG and waits until it answers,
# for ten seconds at most; atspi_launcher is its process. Fails if it never answers.
start_atspi_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately 2>"$1" &
    atspi_launcher=$!
    for _ in $(seq 100); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

# Runs the bash SCRIPT in a session bus with the AT-SPI bus started ($atspi_launcher there) and
# this file sourced, from the folder of the caller's $work; skips when the AT-SPI bus does not
# start, and fails with the logs in $work when SCRIPT fails.
run_with_atspi() {
    local status=0
    ATSPI_SUPPORT=${BASH_SOURCE[0]} dbus-run-session -- bash -euo pipefail -c '
        source "$ATSPI_SUPPORT"
        start_atspi_bus "$WORK/atspi.log" || exit 77
        '"$1" 2>>"$work/dbus.log" || status=$?
    [ "$status" -ne 77 ] || skip "the AT-SPI bus did not start: $(cat "$work/atspi.log" "$work/dbus.log")"
    if [ "$status" -ne 0 ]; then
        cat "$work"/*.log >&2
        exit "$status"
    fi
}

# Makes the work folder $work, starts a private X server (xvfb.sh) and checks that a session bus
# can start, else skips; the X server and the folder go when the caller exits.
start_desktop() {
    work=$(mktemp -d)
    trap 'kill "$xvfb_pid" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT
    start_xvfb "$work"
    unset DBUS_SESSION_BUS_ADDRESS
    dbus-run-session -- true 2>"$work/dbus.log" || skip "no session bus: $(cat "$work/dbus.log")"
}
