#!/usr/bin/env bash
# Tessara's start-up, first paint and exit (--screenshot, offscreen) with a 300 MB adjacency
# file whose needed integers come first, against the same run on the example cell files. The
# reader stops at the last integer it needs, so what follows must cost neither time nor memory.
# Prints each one's median time and peak resident memory and the ratios.
# Usage: tessara-large-cells.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$(readlink -f "$1")
runs=${2:-15}
here=$(dirname "$(readlink -f "$0")")
source "$here/runs.sh"

set_up_offscreen_runs
tessara=$build/tessara/tessara
mkdir "$scratch/samples" "$scratch/large"
cp "$here"/../../tessara/examples/tessara*.in "$scratch/samples"
cp "$here"/../../tessara/examples/tessara*.in "$scratch/large"
head -c 300M < <(yes "1 0 255 -1 7 0 0 12 3 0 0 1 0 0 0 1") >>"$scratch/large/tessaraAdj.in"
turn_about "$runs" "$scratch/samples" "$tessara" "$scratch/large" "$tessara"

echo "start, first paint, exit (median of $runs runs, offscreen)"
awk -v s="$(median_of "$scratch/a" 1)" -v l="$(median_of "$scratch/b" 1)" \
    -v sk="$(median_of "$scratch/a" 2)" -v lk="$(median_of "$scratch/b" 2)" 'BEGIN {
    printf "  samples                 %7.2f ms  %5.1f MiB peak\n", s / 100, sk / 1024
    printf "  300 MB adjacency file   %7.2f ms  %5.1f MiB peak\n", l / 100, lk / 1024
    printf "  ratio                   time %.2f, memory %.2f (target at most 1.10)\n", l / s, lk / sk
}'
