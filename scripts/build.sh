# Configures and builds a build tree, saying what it does. Sourced by ./run.
#
#     configure_and_build BUILD_DIR [CMAKE_OPTION...]
#
# On a terminal the build shows how far it is on one line; elsewhere it says only when it
# starts. A step that fails shows what it printed, the compiler's errors in full.

configure_and_build() {
    local build=$1
    shift
    local log
    log=$(mktemp)
    echo "Configuring $build ..." >&2
    if ! cmake -S "$here" -B "$build" "$@" >"$log" 2>&1; then
        cat "$log" >&2
        rm -f "$log"
        echo "Configuring failed (above)." >&2
        return 1
    fi
    echo "Building in $build on $(nproc) processors ..." >&2
    local status=0
    if [ -t 2 ]; then
        cmake --build "$build" -j "$(nproc)" 2>"$log" | show_progress || status=$?
    else
        cmake --build "$build" -j "$(nproc)" >/dev/null 2>"$log" || status=$?
    fi
    if [ "$status" -ne 0 ]; then
        cat "$log" >&2
        rm -f "$log"
        echo "Building failed (above)." >&2
        return "$status"
    fi
    rm -f "$log"
    echo "Built." >&2
}

# Reads make's lines ("[ 42%] Building CXX object ...") and keeps one line on standard error
# up to date with the percentage and the file being compiled.
show_progress() {
    local line percent=0 columns
    columns=$(tput cols 2>/dev/null || echo 80)
    while IFS= read -r line; do
        [[ $line =~ ^\[\ *([0-9]+)%\]\ (.*)$ ]] || continue
        percent=${BASH_REMATCH[1]}
        line=${BASH_REMATCH[2]##*/}
        line=${line%.o}
        printf '\r\033[K  %3d%% %s' "$percent" "${line:0:$((columns - 8))}" >&2
    done
    printf '\r\033[K' >&2
}
