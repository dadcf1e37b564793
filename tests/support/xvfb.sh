# Sourced by tests that need a real X server. start_xvfb WORK starts a private Xvfb, lets it
# pick a free display, and points DISPLAY and Qt's settings at it and at folders under WORK.
# The caller kills $xvfb_pid when done.

start_xvfb() {
    local work=$1
    # Xvfb names its display once it accepts connections.
    mkfifo "$work/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp -noreset 3>"$work/display" \
        2>"$work/xvfb.log" &
    xvfb_pid=$!
    local display
    read -r display <"$work/display"

    mkdir -p -m 700 "$work/runtime"
    export DISPLAY=":$display" QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config"
    export XDG_RUNTIME_DIR="$work/runtime" DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
    unset QT_QPA_PLATFORMTHEME
}
