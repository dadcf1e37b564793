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

# wait_for_window TITLE_REGEX: prints the id of the first visible window so titled, waiting up
# to 20 s. A window that closes while xdotool looks through the tree (a menu closing as a
# dialog opens) makes that search fail with BadWindow; the search is then made again.
wait_for_window() {
    local attempt id
    for attempt in 1 2 3 4 5; do
        id=$(timeout 20 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
        [ -n "$id" ] && break
    done
    echo "$id"
}

# press_key KEYSYM: presses and releases the key that carries KEYSYM, with no modifier, through
# the XTEST extension. xdotool 3.20160805 holds Alt down with a function key under the keymap of
# xkeyboard-config 2.48 (Debian testing), so its F10 arrives as Alt+F10.
press_key() {
    "${PYTHON:-python3}" - "$1" <<'PY'
import sys
from Xlib import X, XK, display
from Xlib.ext import xtest

shown = display.Display()
code = shown.keysym_to_keycode(XK.string_to_keysym(sys.argv[1]))
if not code:
    sys.exit(f"no key carries {sys.argv[1]}")
xtest.fake_input(shown, X.KeyPress, code)
xtest.fake_input(shown, X.KeyRelease, code)
shown.sync()
PY
}
