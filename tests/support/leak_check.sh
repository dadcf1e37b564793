#!/usr/bin/env bash
# Runs LEAK_PROBE on a private Xvfb display under the X tests' sanitizer settings: the leak
# check must name the probe's own leak and report no leak that the probe did not make.
#
#     leak_check.sh LEAK_PROBE
set -euo pipefail
source "$(dirname "$0")/xvfb.sh"
probe=$1

command -v Xvfb >/dev/null || {
    echo "SKIPPED: Xvfb is not installed" >&2
    exit 77
}
work=$(mktemp -d)
xvfb_pid=
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
start_xvfb "$work"

status=0
"$probe" >"$work/probe.log" 2>&1 || status=$?
fail() {
    echo "$*" >&2
    cat "$work/probe.log" >&2
    exit 1
}
[ "$status" -ne 0 ] || fail "the probe's leak was not reported"
grep -q 'LeakOneObject' "$work/probe.log" || fail "the report does not name the probe's leak"
# Each leak's report runs from its "leak of" line to the blank line after its stack.
others=$(awk '/leak of [0-9]+ byte/ { block = $0; next }
    block != "" && /^$/ { if (block !~ /LeakOneObject/) print block; block = ""; next }
    block != "" { block = block "\n" $0 }' "$work/probe.log")
[ -z "$others" ] || fail "leaks the probe did not make are reported: $others"
