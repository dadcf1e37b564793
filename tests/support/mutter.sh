# Sourced by tests that need GNOME's compositor. start_mutter WORK starts a private headless
# mutter on a virtual monitor, with its own session bus, and points WAYLAND_DISPLAY (by absolute
# path), Qt and compositor-windows at it and at folders under WORK. As root it runs as nobody, as
# sway and kwin do. When it cannot start, the test is skipped with the reason (exit status 77).
# The caller kills $mutter_pid.
source "$(dirname "${BASH_SOURCE[0]}")/compositor_session.sh"

start_mutter() {
    local work=$1
    command -v mutter >/dev/null || skip "mutter is not installed"
    command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed"
    local home="$work/mutter"
    mkdir -p "$home/runtime"
    chmod 755 "$work"
    chmod 700 "$home/runtime"
    # Without X11: the programs are to choose Wayland, and Xwayland may not be installed. Later
    # mutters, which are Wayland compositors only, drop the options that said so.
    local options=(--headless --virtual-monitor 1280x1024 --wayland-display wayland-mutter)
    local option help
    help=$(mutter --help 2>/dev/null || true)
    for option in --wayland --no-x11; do
        grep -qE -- "^ *$option( |$)" <<<"$help" && options+=("$option")
    done
    # What the session bus's address is, and which process mutter is, for the test's helpers. A
    # PipeWire daemon of the session, where installed, carries mutter's screen casts, through
    # which compositor-windows sees the screen; it ends with mutter.
    cat >"$home/run" <<SCRIPT
#!/bin/sh
echo "\$DBUS_SESSION_BUS_ADDRESS" >"$home/bus"
pipewire=
if command -v pipewire >/dev/null; then
    pipewire >"$home/pipewire.log" 2>&1 &
    pipewire=\$!
fi
mutter ${options[*]} &
echo \$! >"$home/pid"
wait \$!
[ -z "\$pipewire" ] || kill "\$pipewire"
SCRIPT
    chmod 755 "$home/run"
    # MUTTER_DEBUG has mutter log the windows it shows and removes, which compositor-windows
    # counts: without GNOME Shell no interface of mutter's lists them, or names them. mutter's
    # settings are its defaults, in memory (Alt+F4 closes the focused window).
    run_in_session "$home" "$work/mutter.log" wayland-mutter mutter \
        MUTTER_DEBUG=window-state,stack,focus,keybindings GSETTINGS_BACKEND=memory
    [ -z "$session_user" ] || export MUTTER_AS_USER=$session_user
    mutter_pid=$(cat "$home/pid")
    point_at_session "$home" wayland-mutter "$work"
    export COMPOSITOR=mutter MUTTER_BUS=$(cat "$home/bus") MUTTER_LOG="$work/mutter.log"
    export MUTTER_RUNTIME="$home/runtime"
}

skip() {
    echo "SKIPPED: $*" >&2
    exit 77
}
