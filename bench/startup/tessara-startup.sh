#!/usr/bin/env bash
# Tessara's start-up, first paint and exit (--screenshot, offscreen) against tessara-baseline,
# a bare Qt program drawing the same, run turn about in one loop on the example cell files.
# Prints each one's median and the ratio. Usage: tessara-startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$(readlink -f "$1")
runs=${2:-30}
here=$(dirname "$(readlink -f "$0")")
source "$here/runs.sh"

set_up_offscreen_runs
examples=$here/../../tessara/examples
turn_about "$runs" "$examples" "$build/tessara/tessara" "$examples" \
    "$build/bench/startup/tessara-baseline"

echo "start, first paint, exit (median of $runs runs, offscreen)"
awk -v t="$(median_of "$scratch/a" 1)" -v b="$(median_of "$scratch/b" 1)" 'BEGIN {
    printf "  tessara           %7.2f ms\n", t / 100
    printf "  bare Qt baseline  %7.2f ms\n", b / 100
    printf "  ratio             %7.2f (target at most 1.20)\n", t / b
}'
