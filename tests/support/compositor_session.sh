# Sourced by kwin.sh and mutter.sh: what starting a compositor with a session bus of its own
# takes, whichever compositor it is.
#
# run_in_session HOME LOG SOCKET LABEL [VARIABLE=VALUE...] runs HOME/run, which writes the
# session bus's address to HOME/bus and the compositor's process to HOME/pid, under its own
# session bus, with only HOME, XDG_RUNTIME_DIR=HOME/runtime, PATH and the VARIABLES set; as
# nobody when root (session_user is then 65534, else empty). It waits until the compositor's
# socket HOME/runtime/SOCKET is there; when it does not come, the test is skipped with LOG's last
# lines, LABEL naming what did not start.
run_in_session() {
    local home=$1 log=$2 socket=$3 label=$4
    shift 4
    local as_user=()
    session_user=
    if [ "$(id -u)" -eq 0 ]; then
        chown -R 65534:65534 "$home"
        as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
        session_user=65534
    fi
    "${as_user[@]}" env -i HOME="$home" XDG_RUNTIME_DIR="$home/runtime" PATH=/usr/bin:/bin "$@" \
        dbus-run-session -- "$home/run" >"$log" 2>&1 &
    local session=$! attempt
    for attempt in $(seq 150); do
        [ -S "$home/runtime/$socket" ] && [ -s "$home/pid" ] && [ -s "$home/bus" ] && break
        kill -0 "$session" 2>/dev/null || break
        sleep 0.1
    done
    if ! [ -S "$home/runtime/$socket" ]; then
        skip "$label did not start: $(tail -n 3 "$log" | tr '\n' ' ')"
    fi
}

# point_at_session HOME SOCKET WORK points the programs under test at the compositor's socket,
# by its absolute path, and their settings and runtime folder at folders under WORK; they reach
# no session bus.
point_at_session() {
    local home=$1 socket=$2 work=$3
    mkdir -p -m 700 "$work/runtime"
    export WAYLAND_DISPLAY="$home/runtime/$socket" QT_QPA_PLATFORM=wayland
    export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
    export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
    unset DISPLAY QT_QPA_PLATFORMTHEME XDG_SESSION_TYPE SWAYSOCK
}
