#!/usr/bin/env bash
# Both programs heard through the Orca screen reader, as a blind user hears them: a private X
# server, session bus and AT-SPI bus, speech-dispatcher with an output module that writes each
# text it is given to speak into a file instead of a sound card, Orca with its default settings,
# and then the real programs. Each row of TABLE names a program, the keys pressed in it and the
# phrases that must be heard after them, separated by " | " (see orca_heard.txt). Every row's
# speech is printed; a row whose phrases are "-" only records what was heard. Exits 77
# (skipped), saying why, when Orca, speech-dispatcher or the buses cannot start.
#
#     orca.sh MAVRIX TESSARA EXAMPLES PYTHON3 TABLE
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
source "$here/../support/xvfb.sh"
source "$here/../support/atspi.sh"

# How long a row waits for its phrases, and how long speech must pause to count as finished.
HEARD_SECONDS=15
QUIET_SECONDS=1.5

# Prints the speech written since byte OFFSET of $spoken, its chunks joined by single spaces.
heard_since() {
    tail -c "+$(($1 + 1))" "$spoken" | tr '\n' ' ' | tr -s ' ' | sed 's/^ //; s/ $//'
}

spoken_size() {
    stat -c %s "$spoken"
}

# Waits until nothing new has been spoken for QUIET_SECONDS, for at most LIMIT seconds.
wait_for_quiet() {
    local limit=$1 size last deadline quiet_since
    deadline=$(($(date +%s%N) + limit * 1000000000))
    last=$(spoken_size)
    quiet_since=$(date +%s%N)
    while [ "$(date +%s%N)" -lt "$deadline" ]; do
        sleep 0.1
        size=$(spoken_size)
        if [ "$size" != "$last" ]; then
            last=$size
            quiet_since=$(date +%s%N)
        elif [ $(($(date +%s%N) - quiet_since)) -ge "$(printf '%.0f' "${QUIET_SECONDS}e9")" ]; then
            return 0
        fi
    done
}

trim() {
    sed 's/^ *//; s/ *$//' <<<"$1"
}

# Whether every phrase (one an argument) is in TEXT.
holds_all() {
    local text=$1 phrase
    shift
    for phrase in "$@"; do
        [[ $text == *"$phrase"* ]] || return 1
    done
}

# Presses KEYS, xdotool's names separated by spaces. A key with no modifier goes through
# press_key: xdotool holds Alt down with a function key on some releases' keymaps.
press_keys() {
    local key
    for key in $1; do
        if [[ $key == Insert+* ]]; then
            # Orca's own commands keep the lock keys as they are, so they can read them.
            xdotool key "$key"
        elif [[ $key == *+* ]]; then
            xdotool key --clearmodifiers "$key"
        else
            press_key "$key"
        fi
        sleep 0.2
    done
}

# Ends the processes PIDS, killing any that still runs after five seconds: Orca, busy with an
# application that went away, can miss its end.
stop() {
    local pid deadline=$(($(date +%s) + 5))
    [ $# -gt 0 ] || return 0
    kill "$@" 2>/dev/null || true
    for pid in "$@"; do
        while kill -0 "$pid" 2>/dev/null && [ "$(date +%s)" -lt "$deadline" ]; do
            sleep 0.1
        done
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}

# Starts PROGRAM (mavrix or tessara) in its folder and focuses its window; $programs holds the
# processes started. Those started before keep running: Orca 43 stalls for long on the focus of
# an application that has gone.
start_program() {
    local title window
    case $1 in
    mavrix) (cd "$WORK/mavrix" && exec "$MAVRIX" >"$WORK/mavrix.log" 2>&1) &
        title="^Mavrix - " ;;
    tessara) (cd "$EXAMPLES" && exec "$TESSARA" >"$WORK/tessara.log" 2>&1) &
        title="^Channel Assignment Problem" ;;
    *) echo "unknown program $1" >&2 && return 1 ;;
    esac
    programs+=($!)
    # With no window manager, the window is active, and spoken, once it has the focus.
    window=$(wait_for_window "$title")
    [ -n "$window" ] || { echo "no $1 window in 20 s" >&2 && return 1; }
    xdotool windowfocus --sync "$window"
    windows[$1]=$window
    owners[$1]=${programs[-1]}
}

# Gives PROGRAM's window the focus if no window of PROGRAM has it: with no window manager, a
# window that opens later can take it. One of its own, such as a dialog, keeps it.
refocus() {
    local window=${windows[$1]:-} focused
    [ -n "$window" ] || { echo "$1 was not started" >&2 && return 1; }
    focused=$(xdotool getwindowfocus)
    [ "$focused" != "$window" ] || return 0
    [ "$(xdotool getwindowpid "$focused" 2>/dev/null)" != "${owners[$1]}" ] || return 0
    echo "$1: focused again" >&2
    xdotool windowfocus --sync "$window"
    wait_for_quiet 5
}

# Runs TABLE's rows; fails at the first row whose phrases are not all heard.
run_table() {
    local program keys phrases offset=0 text deadline line i number=0 failed=0
    local -a listed wanted unwanted
    while IFS= read -r line; do
        number=$((number + 1))
        [[ -z ${line// /} || $line == \#* ]] && continue
        IFS='|' read -r program keys phrases <<<"$line"
        program=$(trim "$program")
        # "PROGRAM, orca < N" or "PROGRAM, orca >= N": a row for some Orca releases only.
        if [[ $program == *", orca "* ]]; then
            if [[ $program == *" < "* && $orca_major -ge ${program##* } ]] ||
                [[ $program == *" >= "* && $orca_major -lt ${program##* } ]]; then
                echo "line $number: not for Orca $orca_major"
                continue
            fi
            program=${program%%,*}
        fi
        keys=$(trim "$keys")
        IFS=';' read -ra listed <<<"$phrases"
        wanted=() unwanted=()
        for i in "${!listed[@]}"; do
            listed[i]=$(trim "${listed[i]}")
            if [[ ${listed[i]} == !* ]]; then
                unwanted+=("${listed[i]#!}")
            else
                wanted+=("${listed[i]}")
            fi
        done
        # Keys "-": nothing pressed, the row reads what the row before it heard.
        [ "$keys" = - ] || offset=$(spoken_size)
        if [ "$keys" = - ]; then
            :
        elif [ "$keys" = start ]; then
            start_program "$program"
        else
            refocus "$program"
            press_keys "$keys"
        fi
        if [ "${wanted[*]}" = - ]; then
            sleep 1
            wait_for_quiet 10
            echo "$program, $keys: heard: $(heard_since "$offset")"
            continue
        fi
        deadline=$(($(date +%s) + HEARD_SECONDS))
        until text=$(heard_since "$offset") && holds_all "$text" "${wanted[@]}"; do
            if [ "$(date +%s)" -ge "$deadline" ]; then
                echo "FAILED line $number: $program, $keys: wanted ${wanted[*]}; heard: $text" >&2
                failed=1
                break
            fi
            sleep 0.1
        done
        [ "$failed" -eq 0 ] || return 1
        wait_for_quiet 5
        text=$(heard_since "$offset")
        echo "$program, $keys: heard: $text"
        for i in "${unwanted[@]}"; do
            if [[ $text == *"$i"* ]]; then
                echo "FAILED line $number: $program, $keys: heard $i, which must not be said" >&2
                return 1
            fi
        done
    done <"$TABLE"
}

# Inside the session bus: the AT-SPI bus, speech-dispatcher, Orca, then the table.
in_session() {
    start_atspi_bus "$WORK/atspi.log" || skip "the AT-SPI bus did not start: $(cat "$WORK/atspi.log")"
    spoken=$WORK/spoken.txt
    : >"$spoken"
    pids=() programs=()
    declare -gA windows=() owners=()
    # Orca first, while it can still speak its farewell; speech-dispatcher last.
    trap 'stop ${programs[*]}; stop ${pids[1]:-}; stop ${pids[0]:-} $atspi_launcher' EXIT

    # SPOKEN reaches the module's shell command through speech-dispatcher's environment.
    SPOKEN=$spoken speech-dispatcher --run-single --timeout 0 --config-dir "$WORK/speech" \
        --log-dir "$WORK" --communication-method unix_socket --socket-path "$WORK/speechd.sock" \
        >"$WORK/speechd.log" 2>&1 &
    pids+=($!)
    local deadline=$(($(date +%s) + 20))
    until [ -S "$WORK/speechd.sock" ]; do
        kill -0 "${pids[0]}" 2>/dev/null || skip "speech-dispatcher did not start: $(cat "$WORK/speechd.log")"
        [ "$(date +%s)" -lt "$deadline" ] || skip "speech-dispatcher made no socket in 20 s"
        sleep 0.1
    done

    # Orca's own folder for its settings keeps them at their defaults and shows no setup.
    export SPEECHD_ADDRESS=unix_socket:$WORK/speechd.sock
    export XDG_DATA_HOME=$WORK/data XDG_CACHE_HOME=$WORK/cache
    orca --replace --user-prefs "$WORK/orca" --debug-file "$WORK/orca-debug.txt" \
        >"$WORK/orca.log" 2>&1 &
    pids+=($!)
    # Orca's first words tell that it speaks.
    deadline=$(($(date +%s) + 30))
    until [ -s "$spoken" ]; do
        kill -0 "${pids[1]}" 2>/dev/null || skip "Orca did not start: $(tail -n 20 "$WORK/orca.log")"
        [ "$(date +%s)" -lt "$deadline" ] ||
            skip "Orca said nothing in 30 s: $(tail -n 20 "$WORK/orca.log")"
        sleep 0.1
    done
    wait_for_quiet 5
    echo "orca: heard: $(heard_since 0)"

    export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    orca_major=$(orca --version 2>/dev/null | grep -o '[0-9]\+' | head -n 1)
    run_table || {
        tail -n 30 "$WORK"/mavrix.log "$WORK"/tessara.log "$WORK/speechd.log" >&2 || true
        exit 1
    }
}

if [ "${1:-}" = --in-session ]; then
    in_session
    exit 0
fi

export MAVRIX=$(readlink -f "$1") TESSARA=$(readlink -f "$2") EXAMPLES=$(readlink -f "$3")
export PYTHON=$4 TABLE=$(readlink -f "$5")
require_atspi "$PYTHON"
command -v orca >/dev/null || skip "Orca is not installed (orca)"
command -v speech-dispatcher >/dev/null || skip "speech-dispatcher is not installed"
[ -x /usr/lib/speech-dispatcher-modules/sd_generic ] ||
    skip "speech-dispatcher has no generic output module"
"$PYTHON" -c 'import Xlib' 2>/dev/null || skip "$PYTHON has no Xlib (python3-xlib)"

# One Orca on the machine at a time: wait for the others' runs to end. The lock's holder ends with
# this script, and is no job of it that an exit's "wait" would wait for.
lock_state=$(mktemp)
"$PYTHON" "$here/orca_lock.py" 480 $$ >"$lock_state" 2>&1 &
lock_holder=$!
disown "$lock_holder"
until [ -s "$lock_state" ] || ! kill -0 "$lock_holder" 2>/dev/null; do
    sleep 0.5
done
held=$(cat "$lock_state")
rm -f "$lock_state"
[ "$held" = held ] || { echo "another Orca run held the machine for 480 s" >&2 && exit 1; }

start_desktop
export WORK=$work
mkdir -p "$work/mavrix" "$work/speech/modules" "$work/orca" "$work/data" "$work/cache"
# The generic module runs a shell command for each text; this one appends the text to a file.
# Sound icons would need a sound card: ALSA's null device takes them.
cat >"$work/speech/speechd.conf" <<'EOF'
AddModule "capture" "sd_generic" "capture.conf"
DefaultModule capture
AudioOutputMethod "alsa"
AudioALSADevice "null"
EOF
cat >"$work/speech/modules/capture.conf" <<'EOF'
GenericExecuteSynth "printf '%s\\n' \'$DATA\' >>\"$SPOKEN\""
AddVoice "en" "MALE1" "capture"
DefaultVoice "capture"
GenericLanguage "en" "en" "utf-8"
EOF

status=0
# ORCA_LOGS names a folder that keeps what was spoken and Orca's own log, to read a failure by.
[ -z "${ORCA_LOGS:-}" ] || trap 'cp "$work"/spoken.txt "$work"/orca-debug.txt "$ORCA_LOGS"/ 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT
dbus-run-session -- "$(readlink -f "$0")" --in-session 2>>"$work/dbus.log" || status=$?
if [ "$status" -ne 0 ]; then
    # A skip's reason is the last line the session wrote.
    [ "$status" -eq 77 ] && skip "$(grep '^SKIPPED: ' "$work/dbus.log" | tail -n 1 | cut -c10-)"
    cat "$work/dbus.log" >&2
    exit "$status"
fi
