#!/usr/bin/env bash
# Both programs heard through the Orca screen reader, as a blind user hears them: a private X
# server, session bus and AT-SPI bus, speech-dispatcher with an output module that writes each
# text it is given to speak into a file instead of a sound card, Orca with its default settings,
# and then the real programs. Each row of TABLE names a program, the key pressed in it and the
# phrases that must be heard after it, separated by " | " (see orca_heard.txt); the next key
# waits for them. Every row's speech is printed; a row whose phrases are "-" only records what
# was heard. Exits 77 (skipped), saying why, when Orca, speech-dispatcher or the buses cannot
# start.
#
#     orca.sh MAVRIX TESSARA EXAMPLES PYTHON3 TABLE
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
source "$here/../support/xvfb.sh"
source "$here/../support/atspi.sh"

# How long a row waits for what it must hear. Each wait ends as soon as the words are heard; the
# limit only tells a hang, and allows for a machine busy with other tests.
HEARD_SECONDS=30

# Prints the speech written since byte OFFSET of $spoken (up to byte END, if given), its chunks
# joined by single spaces.
heard_since() {
    if [ -n "${2:-}" ]; then
        tail -c "+$(($1 + 1))" "$spoken" | head -c "$(($2 - $1))"
    else
        tail -c "+$(($1 + 1))" "$spoken"
    fi | tr '\n' ' ' | tr -s ' ' | sed 's/^ //; s/ $//'
}

spoken_size() {
    stat -c %s "$spoken"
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

# Runs COMMAND until it succeeds; fails after HEARD_SECONDS.
wait_until() {
    local deadline=$(($(date +%s) + HEARD_SECONDS))
    until "$@"; do
        [ "$(date +%s)" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# Whether every PHRASE has been spoken since byte OFFSET.
heard_all_since() {
    local offset=$1
    shift
    holds_all "$(heard_since "$offset")" "$@"
}

# Whether anything has been spoken since byte OFFSET.
spoken_since() {
    [ "$(spoken_size)" -gt "$1" ]
}

# Presses KEYS: one key, a chord (xdotool's names joined by "+"), or one of them twice, back to
# back, as Orca counts a double press. A key with no modifier goes through press_key: xdotool
# holds Alt down with a function key on some releases' keymaps.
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

# Gives WINDOW of PROGRAM the X focus and waits until the accessibility bus shows it the one
# active window: the program that had the focus before tells a while later that its window is
# no longer active, and a key pressed before then reaches a screen reader that follows it.
focus_window() {
    xdotool windowfocus --sync "$2"
    "$PYTHON" "$here/../support/atspi_active.py" "${owners[$1]}" >&2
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
    owners[$1]=${programs[-1]}
    # With no window manager, the window is active, and spoken, once it has the focus.
    window=$(wait_for_window "$title")
    [ -n "$window" ] || { echo "no $1 window in 20 s" >&2 && return 1; }
    windows[$1]=$window
    focus_window "$1" "$window"
}

# Fails unless a window of PROGRAM has the X focus: with no window manager, a window that opens
# later can take it. One of its own, such as a dialog, keeps it; a row "focus" gives it back.
has_focus() {
    local window=${windows[$1]:-} focused
    [ -n "$window" ] || { echo "$1 was not started" >&2 && return 1; }
    focused=$(xdotool getwindowfocus)
    [ "$focused" = "$window" ] || [ "$(xdotool getwindowpid "$focused" 2>/dev/null)" = "${owners[$1]}" ] ||
        { echo "$1 has not the focus: window $focused has it" >&2 && return 1; }
}

# Prints the first of TEXT's characters before any PHRASE is in it (all of TEXT when none is).
before_any() {
    local text=$1 cut=${#1} phrase head
    shift
    for phrase in "$@"; do
        head=${text%%"$phrase"*}
        [ "${#head}" -ge "$cut" ] || cut=${#head}
    done
    printf '%s' "${text:0:cut}"
}

# Fails when a phrase that must not be heard, kept in $unheard with the offset of its row, was
# spoken from that row on, up to byte END (to now when empty), or is in TEXT.
check_unheard() {
    local end=$1 text=$2 i window
    for i in "${!unheard[@]}"; do
        window="$(heard_since "${unheard_from[i]}" "$end") $text"
        if [[ $window == *"${unheard[i]}"* ]]; then
            echo "FAILED line ${unheard_line[i]}: heard ${unheard[i]}, which must not be said: $window" >&2
            return 1
        fi
    done
}

# Runs TABLE's rows; fails at the first row whose phrases are not all heard. Each row's keys are
# pressed once the row before has been heard. A phrase that must not be heard is judged once the
# next row that presses a key has been heard, on what was spoken up to that row's first phrase:
# Orca speaks of what a program does in the order it happens, so by then it has said all that
# the earlier keys brought about.
run_table() {
    local program keys phrases offset=0 text line i number=0
    local -a listed wanted unwanted pressed unheard=() unheard_from=() unheard_line=()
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
        read -ra pressed <<<"$keys"
        if [ "${#pressed[@]}" -gt 2 ] || [ "${pressed[0]}" != "${pressed[-1]}" ]; then
            echo "line $number: one key a row, or one key pressed twice: $keys" >&2
            return 1
        fi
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
        [ "${wanted[*]}" != - ] || wanted=()
        # Keys "-": nothing pressed, the row reads what the row before it heard.
        [ "$keys" = - ] || offset=$(spoken_size)
        if [ "$keys" = - ]; then
            :
        elif [ "$keys" = start ]; then
            start_program "$program"
        elif [ "$keys" = focus ]; then
            [ -n "${windows[$program]:-}" ] || { echo "line $number: $program was not started" >&2 && return 1; }
            focus_window "$program" "${windows[$program]}"
        else
            has_focus "$program"
            press_keys "$keys"
        fi
        if [ "${#wanted[@]}" -eq 0 ] && [ "${#unwanted[@]}" -gt 0 ]; then
            # Only words that must not be heard: the next row's wait judges them.
            echo "$program, $keys: pressed"
        elif [ "${#wanted[@]}" -eq 0 ]; then
            # Nothing to hear: the row records Orca's first words after its keys.
            wait_until spoken_since "$offset" || echo "line $number: nothing heard in $HEARD_SECONDS s" >&2
            echo "$program, $keys: heard: $(heard_since "$offset")"
        elif ! wait_until heard_all_since "$offset" "${wanted[@]}"; then
            echo "FAILED line $number: $program, $keys: wanted ${wanted[*]}; heard: $(heard_since "$offset")" >&2
            return 1
        else
            text=$(heard_since "$offset")
            echo "$program, $keys: heard: $text"
            if [ "$keys" != - ]; then
                check_unheard "$offset" "$(before_any "$text" "${wanted[@]}")" || return 1
                unheard=() unheard_from=() unheard_line=()
            fi
        fi
        for i in "${unwanted[@]}"; do
            unheard+=("$i") unheard_from+=("$offset") unheard_line+=("$number")
        done
    done <"$TABLE"
    check_unheard "" ""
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
