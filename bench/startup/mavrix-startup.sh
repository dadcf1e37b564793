#!/usr/bin/env bash
# Mavrix's start-up, first paint and exit (--screenshot, offscreen) and its peak resident
# memory, against mavrix-baseline, a bare Qt main window with the same menus, toolbar and
# status bar drawing the same texts; run turn about in one loop. Prints each one's median and
# the ratios. Usage: mavrix-startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$(readlink -f "$1")
runs=${2:-30}
mavrix=$build/mavrix/mavrix
baseline=$build/bench/startup/mavrix-baseline

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chmod 700 "$scratch"
mkdir "$scratch/config"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$scratch XDG_CONFIG_HOME=$scratch/config
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
unset QT_QPA_PLATFORMTHEME

# One run: milliseconds to a hundredth, then peak resident kilobytes.
measure() {
    local start end
    start=$(date +%s%N)
    /usr/bin/time -f %M -o "$scratch/rss" "$@" --screenshot "$scratch/shot.png" >/dev/null 2>&1
    end=$(date +%s%N)
    echo "$(((end - start) / 10000)) $(cat "$scratch/rss")"
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

for warm in 1 2 3; do
    measure "$mavrix" >/dev/null
    measure "$baseline" >/dev/null
done
: >"$scratch/mavrix" && : >"$scratch/baseline"
for ((run = 0; run < runs; run++)); do
    measure "$mavrix" >>"$scratch/mavrix"
    measure "$baseline" >>"$scratch/baseline"
done

m_ms=$(cut -d' ' -f1 "$scratch/mavrix" | median)
b_ms=$(cut -d' ' -f1 "$scratch/baseline" | median)
m_kb=$(cut -d' ' -f2 "$scratch/mavrix" | median)
b_kb=$(cut -d' ' -f2 "$scratch/baseline" | median)
echo "start, first paint, exit and peak memory (median of $runs runs, offscreen)"
awk -v m="$m_ms" -v b="$b_ms" -v mk="$m_kb" -v bk="$b_kb" 'BEGIN {
    printf "  mavrix            %7.2f ms  %7.1f MiB\n", m / 100, mk / 1024
    printf "  bare Qt baseline  %7.2f ms  %7.1f MiB\n", b / 100, bk / 1024
    printf "  ratio             %7.2f     %7.2f    (targets at most 1.20 and 1.15)\n", m / b, mk / bk
}'
