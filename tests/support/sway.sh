# Sourced by tests that need a real Wayland compositor. start_sway WORK starts a private headless
# sway and points WAYLAND_DISPLAY (by absolute path), SWAYSOCK, compositor-windows and Qt's
# settings at it and at folders under WORK. sway refuses to run as root: as root it runs as
# nobody. When it cannot start, the test is skipped with the reason (exit status 77). The caller
# kills $sway_pid.

start_sway() {
    local work=$1
    command -v sway >/dev/null || skip "sway is not installed"
    local home="$work/sway"
    mkdir -p "$home/runtime"
    chmod 755 "$work"
    chmod 700 "$home/runtime"
    # No bar, no wallpaper, no gaps: only the programs' windows.
    printf 'output HEADLESS-1 resolution 1280x1024\ndefault_border none\n' >"$home/config"
    local as_user=()
    if [ "$(id -u)" -eq 0 ]; then
        chown -R 65534:65534 "$home"
        as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    fi
    "${as_user[@]}" env -i HOME="$home" XDG_RUNTIME_DIR="$home/runtime" WLR_BACKENDS=headless \
        WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman PATH=/usr/bin:/bin \
        sway -c "$home/config" >"$work/sway.log" 2>&1 &
    sway_pid=$!
    local socket="" attempt
    for attempt in $(seq 100); do
        socket=$(find "$home/runtime" -maxdepth 1 -name 'wayland-*' -type s | head -n 1)
        [ -n "$socket" ] && [ -n "$(find "$home/runtime" -maxdepth 1 -name 'sway-ipc.*' -type s)" ] && break
        kill -0 "$sway_pid" 2>/dev/null || break
        sleep 0.1
    done
    if [ -z "$socket" ]; then
        skip "sway did not start: $(tail -n 3 "$work/sway.log" | tr '\n' ' ')"
    fi
    SWAYSOCK=$(find "$home/runtime" -maxdepth 1 -name 'sway-ipc.*' -type s | head -n 1)
    mkdir -p -m 700 "$work/runtime"
    export WAYLAND_DISPLAY="$socket" SWAYSOCK QT_QPA_PLATFORM=wayland COMPOSITOR=sway
    export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
    export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
    unset DISPLAY QT_QPA_PLATFORMTHEME XDG_SESSION_TYPE
}

skip() {
    echo "SKIPPED: $*" >&2
    exit 77
}
