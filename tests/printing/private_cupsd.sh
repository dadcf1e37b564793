#!/usr/bin/env bash
# Runs the print server tests against private CUPS servers: each with its own configuration,
# spool, logs and socket in a temporary folder.
# - The main one keeps every job and its document (PreserveJobHistory, PreserveJobFiles), with
#   the cups-pdf queues "Office" (the default), "PDF" and "Closed", which refuses jobs ("Out of
#   paper"), the raw queue "Raw" on Letter paper, and the
#   queue "Letter" on Letter paper, "Landscape" on A4 turned, "A5" and "A6" on paper smaller than
#   the window's drawing, and "bür" and "a%41b" on A4, which print to /dev/null. CUPS_SERVER points the tests and the programs they start at it;
#   CUPS_REQUEST_ROOT is its spool, where the documents stay.
# - FORGETFUL_CUPS_SERVER keeps no job history: a finished job vanishes from its list at once.
#   Its one queue "Office" is not the default: it has none.
# - STOPPED_CUPS_SERVER is stopped (SIGSTOP) with its queue "Office": it takes connections and
#   answers nothing.
# When a server cannot be started (cupsd or cups-pdf missing, not root), the tests are skipped
# with exit status 77 and the reason.
#
#     private_cupsd.sh PRINT_SERVER_TESTS [ARGUMENTS...]
set -euo pipefail
tests=("$@")

skip() {
    echo "SKIPPED: $*" >&2
    exit 77
}

[ "$(id -u)" -eq 0 ] || skip "a private cupsd with the cups-pdf backend needs root"
for program in /usr/sbin/cupsd /usr/sbin/lpadmin /usr/sbin/cupsreject /usr/lib/cups/backend/cups-pdf; do
    [ -x "$program" ] || skip "$program is not installed (Debian packages cups, cups-pdf)"
done
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -r "$ppd" ] || skip "$ppd is missing (Debian package cups-pdf)"
letter_ppd=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd
[ -r "$letter_ppd" ] || skip "$letter_ppd is missing (Debian package cups-filters)"

# cups-pdf writes into ~/PDF of the jobs' owner, this user: what the tests print there goes when
# they end, what was there stays.
pdf_folder=$(getent passwd "$(id -u)" | cut -d: -f6)/PDF
declare -A pdf_folder_had=()
if [ -d "$pdf_folder" ]; then
    while IFS= read -r -d '' file; do
        pdf_folder_had[$file]=1
    done < <(find "$pdf_folder" -mindepth 1 -maxdepth 1 -print0)
fi

work=$(mktemp -d)
chmod 755 "$work" # the filters run as the user lp
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill -CONT "$pid" 2>/dev/null || true
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
    if [ -d "$pdf_folder" ]; then
        while IFS= read -r -d '' file; do
            [ -n "${pdf_folder_had[$file]:-}" ] || rm -f -- "$file"
        done < <(find "$pdf_folder" -mindepth 1 -maxdepth 1 -type f -print0)
    fi
}
trap cleanup EXIT

# start_server NAME HISTORY: a cupsd in $work/NAME; its socket is $work/NAME/cups.sock.
start_server() {
    local dir=$work/$1
    mkdir -p "$dir/etc/ppd" "$dir/spool/tmp" "$dir/cache" "$dir/state" "$dir/log"
    cat >"$dir/cups-files.conf" <<CONF
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
Printcap $dir/printcap
SystemGroup root
FileDevice Yes
CONF
    # Only this socket reaches the server, so anyone who can open it may run it.
    cat >"$dir/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel info
Browsing No
PreserveJobHistory $2
PreserveJobFiles $2
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
    /usr/sbin/cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" &
    pids+=($!)
    for _ in $(seq 100); do
        [ -S "$dir/cups.sock" ] && break
        kill -0 "${pids[-1]}" 2>/dev/null || break
        sleep 0.1
    done
    [ -S "$dir/cups.sock" ] || skip "cupsd did not start: $(tail -n 3 "$dir/log/error_log" 2>/dev/null)"
}

# add_queue SERVER_SOCKET QUEUE LPADMIN_OPTIONS...
add_queue() {
    local socket=$1 queue=$2 added
    shift 2
    # lpadmin warns that drivers are deprecated; the queue works all the same.
    added=$(CUPS_SERVER=$socket lpadmin -p "$queue" -E "$@" 2>&1) ||
        skip "lpadmin could not add the queue $queue: $added"
}

start_server main Yes
main=$work/main/cups.sock
for queue in Office PDF Closed; do
    add_queue "$main" "$queue" -v cups-pdf:/ -P "$ppd"
done
add_queue "$main" Letter -v file:///dev/null -P "$letter_ppd" -o PageSize=Letter
add_queue "$main" Landscape -v file:///dev/null -P "$letter_ppd" -o PageSize=A4 \
    -o orientation-requested-default=4
for paper in A5 A6; do
    add_queue "$main" "$paper" -v file:///dev/null -P "$letter_ppd" -o PageSize="$paper"
done
# Names that must be percent-encoded in the queue's address.
for queue in bür a%41b; do
    add_queue "$main" "$queue" -v file:///dev/null -P "$letter_ppd" -o PageSize=A4
done
# A raw queue, with no PPD: only the server's attributes give its paper.
add_queue "$main" Raw -v file:///dev/null -o media-default=na_letter_8.5x11in
CUPS_SERVER=$main cupsreject -r "Out of paper" Closed
CUPS_SERVER=$main lpadmin -d Office

start_server forgetful No
add_queue "$work/forgetful/cups.sock" Office -v cups-pdf:/ -P "$ppd"

start_server stopped No
add_queue "$work/stopped/cups.sock" Office -v cups-pdf:/ -P "$ppd"
CUPS_SERVER=$work/stopped/cups.sock lpadmin -d Office
kill -STOP "${pids[-1]}"

export CUPS_SERVER=$main CUPS_REQUEST_ROOT=$work/main/spool
export FORGETFUL_CUPS_SERVER=$work/forgetful/cups.sock STOPPED_CUPS_SERVER=$work/stopped/cups.sock

status=0
"${tests[@]}" || status=$?
if [ "$status" -ne 0 ]; then
    # What the servers said of their jobs: their filters' and backends' ends and errors, without
    # the tests' polling of the job lists and the jobs' argument and environment dumps.
    for name in main forgetful; do
        grep -E '^[EW] |\[Job ' "$work/$name/log/error_log" | grep -vE 'Limiting Get-Jobs|\] (argv|envp)\[' |
            tail -n 30 >&2 || true
    done
fi
exit "$status"
