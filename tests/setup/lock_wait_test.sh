#!/usr/bin/env bash
# The installs of ./run and ./test wait while another package manager holds a lock: waiting for
# a lock that a second process holds, wait_for_locks (scripts/packages.sh) says so once, keeps
# waiting while it is held, and returns once it is released.
#
#     lock_wait_test.sh SOURCE_DIR PYTHON3
set -euo pipefail
source "$1/scripts/packages.sh"
python=$2

command -v lslocks >/dev/null || {
    echo "SKIPPED: lslocks (util-linux) is not installed" >&2
    exit 77
}
work=$(mktemp -d)
holder=
trap '[ -n "$holder" ] && kill "$holder" 2>/dev/null; rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The holder takes the lock as dpkg and apt take theirs (fcntl), says so, and lets it go when
# its standard input ends.
mkfifo "$work/held" "$work/release" "$work/said"
"$python" -c '
import fcntl, sys
lock = open(sys.argv[1], "w")
fcntl.lockf(lock, fcntl.LOCK_EX)
print("held", flush=True)
sys.stdin.read()
' "$work/lock" <"$work/release" >"$work/held" &
holder=$!
exec 3>"$work/release"
read -r word <"$work/held"
[ "$word" = held ] || fail "the holder did not take the lock"

# The wait must not keep the holder's input open.
wait_for_locks "$work/other" "$work/lock" 2>"$work/said" 3>&- &
waiter=$!
read -r message <"$work/said"
[[ $message == "Waiting for another package manager to finish"* ]] ||
    fail "the wait says: $message"
kill -0 "$waiter" 2>/dev/null || fail "the wait ended while the lock was held"

exec 3>&-
wait "$holder"
holder=
wait "$waiter" || fail "the wait failed once the lock was released"
echo "wait_for_locks waited for the held lock and ended once it was released"
