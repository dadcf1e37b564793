#!/usr/bin/env bash
# Mavrix's start-up, first paint and exit (--screenshot, offscreen) and its peak resident
# memory, against mavrix-baseline, a bare Qt main window with the same menus, toolbar and
# status bar drawing the same texts; run turn about in one loop. Prints each one's median and
# the ratios. Usage: mavrix-startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$(readlink -f "$1")
runs=${2:-30}
here=$(dirname "$(readlink -f "$0")")
source "$here/runs.sh"

set_up_offscreen_runs
turn_about "$runs" "$scratch" "$build/mavrix/mavrix" "$scratch" "$build/bench/startup/mavrix-baseline"

echo "start, first paint, exit and peak memory (median of $runs runs, offscreen)"
awk -v m="$(median_of "$scratch/a" 1)" -v b="$(median_of "$scratch/b" 1)" \
    -v mk="$(median_of "$scratch/a" 2)" -v bk="$(median_of "$scratch/b" 2)" 'BEGIN {
    printf "  mavrix            %7.2f ms  %7.1f MiB\n", m / 100, mk / 1024
    printf "  bare Qt baseline  %7.2f ms  %7.1f MiB\n", b / 100, bk / 1024
    printf "  ratio             %7.2f     %7.2f    (targets at most 1.20 and 1.15)\n", m / b, mk / bk
}'
