# Makes Debian roots with debootstrap and runs commands in them, for the scripts that test in one
# (test-in-debian, cross-build-in-debian, test-i386-in-debian). Sourced; the script that sources
# it defines skip MESSAGE, which says why nothing can be checked here and exits 77. In order:
#
#     require_root; require_debootstrap     # skip unless a root can be made here; sets mirror
#     open_root PREFIX [ROOT]               # sets root: ROOT, kept, or a temporary folder
#     make_root [OPTION...] RELEASE [SCRIPT] || skip ...   # debootstrap, unless made already
#     mount_root                            # proc, dev, dev/pts, dev/shm, resolv.conf, hosts
#     copy_tree FOLDER                      # this tree, without build/ and .git
#     inside COMMAND...                     # in the root, in the clean environment
#
# An EXIT trap (clean_up_root) kills what still runs in the root, unmounts what was mounted and
# removes a temporary root.

tree=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/..
source "$tree/scripts/packages.sh"

# What commands inside see: nothing of the caller's environment, but for what a script adds.
environment=(HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin TERM=dumb LANG=C.UTF-8)

require_root() {
    [ "$(id -u)" -eq 0 ] || skip "debootstrap and chroot need root"
}

# Installs debootstrap and sets mirror to the first Debian archive that apt reads from, in either
# format of its sources.
require_debootstrap() {
    local file sources=()
    (ensure_packages debootstrap) || skip "the Debian package debootstrap cannot be installed"
    for file in /etc/apt/sources.list.d/*.sources /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] && sources+=("$file")
    done
    mirror=$(
        cat "${sources[@]}" /dev/null | sed -n -e 's/^URIs: *\(http[^ ]*debian\/\?\)$/\1/p' \
            -e 's/^deb \(\[[^]]*\] \)\?\(http[^ ]*debian\/\?\) .*/\2/p' | head -n 1
    )
    [ -n "$mirror" ] || skip "apt reads from no Debian archive here"
}

# Sets root to ROOT, made when it is not there and kept, or to a new folder /var/tmp/PREFIX.XXXXXX
# removed at the end; sets the traps that clean up.
open_root() {
    if [ $# -gt 1 ]; then
        mkdir -p "$2"
        root=$(readlink -f "$2")
        keep_root=1
    else
        root=$(mktemp -d "/var/tmp/$1.XXXXXX")
        keep_root=
    fi
    # A system's root folder is open to all: mktemp's 0700 would keep the users that the print
    # filters (lp) and the compositor (nobody) run as out of everything in it.
    chmod 755 "$root"
    mounted=()
    trap clean_up_root EXIT
    trap 'exit 130' INT TERM
}

# Unmounts what was mounted, innermost first, and removes a root made for this run alone; also
# when a step fails or the run is interrupted.
clean_up_root() {
    local index process
    # What the run left running inside (a build, a test's server) would keep its mounts busy.
    for process in /proc/[0-9]*; do
        [ "$(readlink "$process/root" 2>/dev/null)" = "$root" ] && kill -9 "${process#/proc/}" 2>/dev/null
    done
    for ((index = ${#mounted[@]} - 1; index >= 0; index--)); do
        umount "${mounted[index]}" 2>/dev/null || umount -l "${mounted[index]}" || true
    done
    # Never remove a root that something is still mounted in.
    if [ -z "$keep_root" ] && ! grep -q " $root/" /proc/mounts; then
        rm -rf --one-file-system "$root"
    fi
}

# Makes a minimal root of RELEASE from mirror, debootstrap's OPTIONs first, unless the root holds
# one already; fails, showing the end of debootstrap's log, when it cannot.
make_root() {
    local options=() log
    while [[ $1 == -* ]]; do
        options+=("$1")
        shift
    done
    [ ! -x "$root/usr/bin/apt-get" ] || return 0
    log=$(mktemp)
    debootstrap --variant=minbase "${options[@]}" "$1" "$root" "$mirror" "${@:2}" >"$log" 2>&1 || {
        tail -n 20 "$log" >&2
        rm -f "$log"
        return 1
    }
    rm -f "$log"
}

mount_into() {
    local mount_point=$root/$1
    shift
    mkdir -p "$mount_point"
    mount "$@" "$mount_point"
    mounted+=("$mount_point")
}

mount_root() {
    mount_into proc -t proc proc
    mount_into dev --bind /dev
    mount_into dev/pts --bind /dev/pts
    mount_into dev/shm -t tmpfs tmpfs
    # The machine's name resolves there as on an installed system, whose hosts file names it
    # (dpkg-buildpackage takes a maintainer address made from it).
    cp /etc/resolv.conf /etc/hosts "$root/etc/"
}

# Copies the tree as it is, committed and changed, to FOLDER (a path on this machine), without
# what was built from it; what FOLDER held before goes, but for its build folder, so that
# building again there compiles only what changed.
copy_tree() {
    mkdir -p "$1"
    find "$1" -mindepth 1 -maxdepth 1 ! -name build -exec rm -rf {} +
    tar -C "$tree" --exclude=./build --exclude=./.git -cf - . | tar -C "$1" -xf -
}

inside() {
    chroot "$root" /usr/bin/env -i "${environment[@]}" "$@"
}
