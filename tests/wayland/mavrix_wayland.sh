#!/usr/bin/env bash
# Runs a test binary on a private headless sway compositor.
#
#     mavrix_wayland.sh TESTS
set -euo pipefail
source "$(dirname "$0")/../support/sway.sh"
tests=$1

work=$(mktemp -d)
sway_pid=
cleanup() {
    [ -n "$sway_pid" ] && kill "$sway_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

start_sway "$work"
"$tests"
