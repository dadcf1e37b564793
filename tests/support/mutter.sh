# Sourced by tests that need GNOME's compositor. start_mutter WORK starts a private headless
# mutter on a virtual monitor, with its own session bus, and points WAYLAND_DISPLAY (by absolute
# path), Qt and compositor-windows at it and at folders under WORK. As root it runs as nobody, as
# sway and kwin do. When it cannot start, the test is skipped with the reason (exit status 77).
# The caller kills $mutter_pid.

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
    local as_user=()
    if [ "$(id -u)" -eq 0 ]; then
        chown -R 65534:65534 "$home"
        as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
        export MUTTER_AS_USER=65534
    fi
    # MUTTER_DEBUG has mutter log the windows it shows and removes, which compositor-windows
    # counts: without GNOME Shell no interface of mutter's lists them, or names them. mutter's
    # settings are its defaults, in memory (Alt+F4 closes the focused window).
    "${as_user[@]}" env -i HOME="$home" XDG_RUNTIME_DIR="$home/runtime" PATH=/usr/bin:/bin \
        MUTTER_DEBUG=window-state,stack,focus,keybindings GSETTINGS_BACKEND=memory \
        dbus-run-session -- "$home/run" >"$work/mutter.log" 2>&1 &
    local session=$! attempt
    for attempt in $(seq 150); do
        [ -S "$home/runtime/wayland-mutter" ] && [ -s "$home/pid" ] && [ -s "$home/bus" ] && break
        kill -0 "$session" 2>/dev/null || break
        sleep 0.1
    done
    if ! [ -S "$home/runtime/wayland-mutter" ]; then
        skip "mutter did not start: $(tail -n 3 "$work/mutter.log" | tr '\n' ' ')"
    fi
    mutter_pid=$(cat "$home/pid")
    mkdir -p -m 700 "$work/runtime"
    export WAYLAND_DISPLAY="$home/runtime/wayland-mutter" QT_QPA_PLATFORM=wayland
    export COMPOSITOR=mutter MUTTER_BUS=$(cat "$home/bus") MUTTER_LOG="$work/mutter.log"
    export MUTTER_RUNTIME="$home/runtime"
    export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
    export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
    unset DISPLAY QT_QPA_PLATFORMTHEME XDG_SESSION_TYPE SWAYSOCK
}

skip() {
    echo "SKIPPED: $*" >&2
    exit 77
}
