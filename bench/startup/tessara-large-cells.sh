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
tessara=$build/tessara/tessara
examples=$here/../../tessara/examples

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chmod 700 "$scratch"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$scratch
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
unset QT_QPA_PLATFORMTHEME

mkdir "$scratch/samples" "$scratch/large"
cp "$examples"/tessara*.in "$scratch/samples"
cp "$examples"/tessara*.in "$scratch/large"
head -c 300M < <(yes "1 0 255 -1 7 0 0 12 3 0 0 1 0 0 0 1") >>"$scratch/large/tessaraAdj.in"

# One run in the given folder: "milliseconds*100 peak-kilobytes".
measure() {
    local start end
    start=$(date +%s%N)
    (cd "$1" && /usr/bin/time -f "%M" -o "$scratch/rss" \
        "$tessara" --screenshot "$scratch/shot.png" >/dev/null 2>&1)
    end=$(date +%s%N)
    echo "$(((end - start) / 10000)) $(cat "$scratch/rss")"
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { printf "%.2f", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

for warm in 1 2 3; do
    measure "$scratch/samples" >/dev/null
    measure "$scratch/large" >/dev/null
done
: >"$scratch/samples.txt" && : >"$scratch/large.txt"
for ((run = 0; run < runs; run++)); do
    measure "$scratch/samples" >>"$scratch/samples.txt"
    measure "$scratch/large" >>"$scratch/large.txt"
done

samples_ms=$(cut -d' ' -f1 "$scratch/samples.txt" | median | awk '{ printf "%.2f", $1 / 100 }')
large_ms=$(cut -d' ' -f1 "$scratch/large.txt" | median | awk '{ printf "%.2f", $1 / 100 }')
samples_mb=$(cut -d' ' -f2 "$scratch/samples.txt" | median | awk '{ printf "%.1f", $1 / 1024 }')
large_mb=$(cut -d' ' -f2 "$scratch/large.txt" | median | awk '{ printf "%.1f", $1 / 1024 }')
echo "start, first paint, exit (median of $runs runs, offscreen)"
echo "  samples                          $samples_ms ms  $samples_mb MB peak"
echo "  300 MB adjacency file            $large_ms ms  $large_mb MB peak"
awk -v l="$large_ms" -v s="$samples_ms" -v lm="$large_mb" -v sm="$samples_mb" 'BEGIN {
    printf "  ratio                            time %.2f, memory %.2f (target at most 1.10)\n",
        l / s, lm / sm }'
