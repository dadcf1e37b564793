# Sourced by tests that run on a private Wayland compositor and ask it about its windows through
# compositor-windows. start_compositor sway|kwin WORK starts it (sway.sh, kwin.sh) and sets
# $compositor_pid, which the caller kills; skipped (exit status 77), saying why, where the
# compositor or the tool compositor-windows talks to it with is missing.
source "$(dirname "${BASH_SOURCE[0]}")/sway.sh"
source "$(dirname "${BASH_SOURCE[0]}")/kwin.sh"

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
    *)
        echo "start_compositor: no compositor named $1" >&2
        exit 2
        ;;
    esac
}
