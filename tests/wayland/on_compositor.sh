#!/usr/bin/env bash
# Runs a command on a private compositor: headless sway, or KDE's kwin on a virtual output;
# skipped (status 77) when it cannot start here.
#
#     on_compositor.sh sway|kwin COMMAND [ARGS...]
set -euo pipefail
here=$(dirname "$0")
kind=$1
shift
case $kind in
sway) source "$here/../support/sway.sh" ;;
kwin) source "$here/../support/kwin.sh" ;;
*)
    echo "usage: on_compositor.sh sway|kwin COMMAND [ARGS...]" >&2
    exit 2
    ;;
esac

work=$(mktemp -d)
compositor_pid=
cleanup() {
    [ -n "$compositor_pid" ] && kill "$compositor_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

if [ "$kind" = sway ]; then
    start_sway "$work"
    compositor_pid=$sway_pid
else
    start_kwin "$work"
    compositor_pid=$kwin_pid
fi
"$@"
