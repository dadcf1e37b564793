#!/usr/bin/env bash
# Runs a command on a private headless sway compositor; skipped (status 77) when sway cannot
# start here.
#
#     on_sway.sh COMMAND [ARGS...]
set -euo pipefail
source "$(dirname "$0")/../support/sway.sh"

work=$(mktemp -d)
sway_pid=
cleanup() {
    [ -n "$sway_pid" ] && kill "$sway_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

start_sway "$work"
"$@"
