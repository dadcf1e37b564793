#!/usr/bin/env bash
# Runs Mavrix's X server test binary on a private Xvfb display.
#
#     mavrix_xvfb.sh MAVRIX_XSERVER_TESTS
set -euo pipefail
source "$(dirname "$0")/../support/xvfb.sh"
tests=$1

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$work"
"$tests"
