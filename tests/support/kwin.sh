# Sourced by tests that need KDE's compositor. start_kwin WORK starts a private kwin_wayland on a
# virtual output, with its own session bus, and points WAYLAND_DISPLAY (by absolute path), Qt and
# compositor-windows at it and at folders under WORK. As root it runs as nobody, as sway does.
# When it cannot start, the test is skipped with the reason (exit status 77). The caller kills
# $kwin_pid.
source "$(dirname "${BASH_SOURCE[0]}")/compositor_session.sh"

start_kwin() {
    local work=$1
    command -v kwin_wayland >/dev/null || skip "kwin_wayland is not installed"
    command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed"
    local home="$work/kwin"
    mkdir -p "$home/runtime"
    chmod 755 "$work"
    chmod 700 "$home/runtime"
    # Debian gives kwin_wayland a file capability, which a container may refuse to grant at
    # exec; a copy runs without it, as kwin does where the capability is not to be had.
    cp "$(command -v kwin_wayland)" "$home/kwin_wayland"
    local options=(--virtual --socket wayland-kwin --width 1280 --height 1024)
    local option help
    help=$("$home/kwin_wayland" --help 2>/dev/null || true)
    for option in --no-lockscreen --no-global-shortcuts --no-kactivities; do
        grep -q -- "$option" <<<"$help" && options+=("$option")
    done
    # What the session bus's address is, and which process kwin is, for the test's helpers.
    cat >"$home/run" <<SCRIPT
#!/bin/sh
echo "\$DBUS_SESSION_BUS_ADDRESS" >"$home/bus"
echo \$\$ >"$home/pid"
exec "$home/kwin_wayland" ${options[*]}
SCRIPT
    chmod 755 "$home/run"
    # The tests' captures of windows come from no installed desktop file that kwin would let
    # take screenshots: kwin is told not to ask (KWin 5.27 and 6 read this).
    run_in_session "$home" "$work/kwin.log" wayland-kwin kwin_wayland QT_QPA_PLATFORM=offscreen \
        KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1
    [ -z "$session_user" ] || export KWIN_AS_USER=$session_user
    kwin_pid=$(cat "$home/pid")
    # kwin makes its socket before its interfaces on the session bus, through which the tests
    # list, close and capture windows; on a busy machine a test could ask before they are there.
    local attempt
    for attempt in $(seq 300); do
        kwin_scripting_answers "$(cat "$home/bus")" && break
        kill -0 "$kwin_pid" 2>/dev/null || break
        sleep 0.1
    done
    kwin_scripting_answers "$(cat "$home/bus")" ||
        skip "kwin_wayland's scripting interface did not come: $(tail -n 3 "$work/kwin.log" | tr '\n' ' ')"
    point_at_session "$home" wayland-kwin "$work"
    export COMPOSITOR=kwin KWIN_BUS=$(cat "$home/bus") KWIN_LOG="$work/kwin.log"
}

# Whether kwin on the session bus BUS answers on its scripting interface.
kwin_scripting_answers() {
    local as_user=()
    [ -z "$session_user" ] ||
        as_user=(setpriv "--reuid=$session_user" "--regid=$session_user" --clear-groups)
    "${as_user[@]}" env DBUS_SESSION_BUS_ADDRESS="$1" dbus-send --session --print-reply \
        --dest=org.kde.KWin /Scripting org.freedesktop.DBus.Introspectable.Introspect 2>/dev/null |
        grep -q 'org.kde.kwin.Scripting'
}

skip() {
    echo "SKIPPED: $*" >&2
    exit 77
}
