# Sourced by the tests that read the programs through the accessibility bus, as a screen reader
# does. The caller defines skip MESSAGE (exit 77, saying why).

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

# Makes the work folder $work, starts a private X server (xvfb.sh) and checks that a session bus
# can start, else skips; the X server and the folder go when the caller exits.
start_desktop() {
    work=$(mktemp -d)
    trap 'kill "$xvfb_pid" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT
    start_xvfb "$work"
    unset DBUS_SESSION_BUS_ADDRESS
    dbus-run-session -- true 2>"$work/dbus.log" || skip "no session bus: $(cat "$work/dbus.log")"
}
