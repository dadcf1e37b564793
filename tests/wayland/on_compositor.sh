#!/usr/bin/env bash
# Runs a command on a private compositor: headless sway, KDE's kwin on a virtual output or
# GNOME's mutter on a virtual monitor; skipped (status 77) when it cannot start here.
#
#     on_compositor.sh sway|kwin|mutter COMMAND [ARGS...]
set -euo pipefail
source "$(dirname "$0")/../support/compositor.sh"
kind=$1
shift

work=$(mktemp -d)
compositor_pid=
cleanup() {
    [ -n "$compositor_pid" ] && kill "$compositor_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

start_compositor "$kind" "$work"
"$@"
