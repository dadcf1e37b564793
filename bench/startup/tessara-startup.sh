#!/usr/bin/env bash
# Tessara's start-up, first paint and exit (--screenshot, offscreen) against tessara-baseline,
# a bare Qt program drawing the same, run turn about in one loop on the example cell files.
# Prints each one's median and the ratio. Usage: tessara-startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$(readlink -f "$1")
runs=${2:-30}
here=$(dirname "$(readlink -f "$0")")
tessara=$build/tessara/tessara
baseline=$build/bench/startup/tessara-baseline

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chmod 700 "$scratch"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$scratch
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
unset QT_QPA_PLATFORMTHEME
cd "$here/../../tessara/examples"

# Milliseconds that one run of the command takes, to a hundredth.
elapsed() {
    local start end
    start=$(date +%s%N)
    "$@" --screenshot "$scratch/shot.png" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - start) / 10000))
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.2f", m / 100 }'
}

for warm in 1 2 3; do
    elapsed "$tessara" >/dev/null
    elapsed "$baseline" >/dev/null
done
: >"$scratch/tessara" && : >"$scratch/baseline"
for ((run = 0; run < runs; run++)); do
    elapsed "$tessara" >>"$scratch/tessara"
    elapsed "$baseline" >>"$scratch/baseline"
done

tessara_ms=$(median <"$scratch/tessara")
baseline_ms=$(median <"$scratch/baseline")
echo "start, first paint, exit (median of $runs runs, offscreen)"
echo "  tessara           $tessara_ms ms"
echo "  bare Qt baseline  $baseline_ms ms"
awk -v t="$tessara_ms" -v b="$baseline_ms" 'BEGIN { printf "  ratio             %.2f (target at most 1.20)\n", t / b }'
