# Sourced by tests that run on a private Wayland compositor and ask it about its windows through
# compositor-windows. start_compositor sway|kwin|mutter WORK starts it (sway.sh, kwin.sh,
# mutter.sh) and sets $compositor_pid, which the caller kills; skipped (exit status 77), saying
# why, where the compositor or the tool compositor-windows talks to it with is missing.
source "$(dirname "${BASH_SOURCE[0]}")/sway.sh"
source "$(dirname "${BASH_SOURCE[0]}")/kwin.sh"
source "$(dirname "${BASH_SOURCE[0]}")/mutter.sh"

start_compositor() {
    case $1 in
    sway)
        command -v swaymsg >/dev/null || skip "swaymsg is not installed"
        start_sway "$2"
        compositor_pid=$sway_pid
        ;;
    kwin)
        command -v dbus-send >/dev/null || skip "dbus-send is not installed"
        start_kwin "$2"
        compositor_pid=$kwin_pid
        ;;
    mutter)
        # Its windows are counted and closed through its log and its remote desktop's keyboard.
        /usr/bin/python3 -c 'import dbus' 2>/dev/null ||
            skip "/usr/bin/python3 cannot import dbus (python3-dbus)"
        start_mutter "$2"
        compositor_pid=$mutter_pid
        ;;
    *)
        echo "start_compositor: no compositor named $1" >&2
        exit 2
        ;;
    esac
}
