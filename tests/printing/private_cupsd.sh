#!/usr/bin/env bash
# Runs the print server tests against a private CUPS: its own configuration, spool, logs and
# socket in a temporary folder, with cups-pdf queues "Office" (the default), "PDF" and
# "Closed", which refuses jobs. CUPS_SERVER points the tests and the programs they start at it.
# When the server cannot be started (cupsd or cups-pdf missing, not root), the tests are
# skipped with exit status 77 and the reason.
#
#     private_cupsd.sh PRINT_SERVER_TESTS
set -euo pipefail
tests=$1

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

work=$(mktemp -d)
chmod 755 "$work" # the filters run as the user lp
cupsd_pid=
cleanup() {
    [ -n "$cupsd_pid" ] && kill "$cupsd_pid" 2>/dev/null && wait "$cupsd_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/etc/ppd" "$work/spool/tmp" "$work/cache" "$work/state" "$work/log"
cat >"$work/cups-files.conf" <<CONF
ServerRoot $work/etc
RequestRoot $work/spool
TempDir $work/spool/tmp
CacheDir $work/cache
StateDir $work/state
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
Printcap $work/printcap
SystemGroup root
CONF
# Only this socket reaches the server, so anyone who can open it may run it.
cat >"$work/cupsd.conf" <<CONF
Listen $work/cups.sock
LogLevel info
Browsing No
PreserveJobHistory Yes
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
socket=$work/cups.sock
/usr/sbin/cupsd -f -c "$work/cupsd.conf" -s "$work/cups-files.conf" &
cupsd_pid=$!
for _ in $(seq 100); do
    [ -S "$socket" ] && break
    kill -0 "$cupsd_pid" 2>/dev/null || break
    sleep 0.1
done
[ -S "$socket" ] || skip "cupsd did not start: $(tail -n 3 "$work/log/error_log" 2>/dev/null)"

export CUPS_SERVER=$socket
for queue in Office PDF Closed; do
    # lpadmin warns that drivers are deprecated; the queue works all the same.
    added=$(lpadmin -p "$queue" -E -v cups-pdf:/ -P "$ppd" 2>&1) ||
        skip "lpadmin could not add the queue $queue: $added"
done
cupsreject Closed
lpadmin -d Office

status=0
"$tests" || status=$?
[ "$status" -eq 0 ] || tail -n 20 "$work/log/error_log" >&2
exit "$status"
