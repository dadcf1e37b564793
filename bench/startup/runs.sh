# Sourced by the start-up scripts: two programs run turn about, offscreen, each run timed from
# start to exit with its peak resident memory.

# A private scratch folder for the runs' settings, runtime folder and screenshots.
set_up_offscreen_runs() {
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    chmod 700 "$scratch"
    mkdir "$scratch/config"
    export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$scratch XDG_CONFIG_HOME=$scratch/config
    export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
    unset QT_QPA_PLATFORMTHEME
}

# measure DIR PROGRAM: one run in DIR up to its first paint and exit; prints "hundredths-of-a-ms KiB".
measure() {
    local start end
    start=$(date +%s%N)
    (cd "$1" && /usr/bin/time -f %M -o "$scratch/rss" "$2" --screenshot "$scratch/shot.png" \
        >/dev/null 2>&1)
    end=$(date +%s%N)
    echo "$(((end - start) / 10000)) $(cat "$scratch/rss")"
}

# turn_about RUNS DIR_A PROGRAM_A DIR_B PROGRAM_B: three warm-up rounds, then RUNS rounds into
# $scratch/a and $scratch/b, one line of measure's output per run.
turn_about() {
    local runs=$1 run
    for run in 1 2 3; do
        measure "$2" "$3" >/dev/null
        measure "$4" "$5" >/dev/null
    done
    : >"$scratch/a" && : >"$scratch/b"
    for ((run = 0; run < runs; run++)); do
        measure "$2" "$3" >>"$scratch/a"
        measure "$4" "$5" >>"$scratch/b"
    done
}

# median_of FILE FIELD: the median of one column (1: hundredths of a ms, 2: KiB).
median_of() {
    cut -d' ' -f"$2" "$1" | sort -n |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
