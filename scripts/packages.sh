# Installs the Debian packages that a command needs. Sourced by ./run and ./test.

# Packages every build needs.
# libwayland-dev and libxkbcommon-dev read the lock keys on Wayland; before Qt 6.5 Qt's Wayland
# connection is reached through its platform headers (qt6-base-private-dev). qt6-tools-dev and
# qt6-l10n-tools make the translations (lupdate, lrelease).
BUILD_PACKAGES=(cmake g++ make pkgconf qt6-base-dev libx11-dev libcups2-dev fonts-dejavu-core
    libwayland-dev libxkbcommon-dev qt6-base-private-dev qt6-tools-dev qt6-l10n-tools)

# Whether the package is installed.
package_installed() {
    [ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" = "install ok installed" ]
}

# Whether apt can install the package by that name: a real package with a version to install.
# (Read whole: under pipefail, a grep that stops early would fail the pipe it reads.)
package_offered() {
    grep -Eq '^ +Candidate: [^(]' <<<"$(apt-cache policy "$1" 2>/dev/null)"
}

# Reads the archive's package lists once per command when root, so that what a release offers is
# known on a fresh system too.
update_package_lists() {
    [ -n "${PACKAGE_LISTS_READ:-}" ] && return 0
    [ "$(id -u)" -eq 0 ] || return 0
    wait_for_locks /var/lib/apt/lists/lock
    DEBIAN_FRONTEND=noninteractive apt-get "${APT_WAITS[@]}" update -qq
    PACKAGE_LISTS_READ=1
}

# Another package manager (unattended-upgrades, PackageKit, a second install) may hold dpkg's or
# apt's locks, as on a machine just installed: the commands wait for them, up to five minutes,
# instead of failing at once. apt-get waits for dpkg's lock itself (DPkg::Lock::Timeout); the
# package lists' and the downloads' locks it does not wait for.
APT_WAITS=(-o DPkg::Lock::Timeout=300)

# Waits while another process holds one of the locks (lslocks, from util-linux, lists the locks
# held), saying so, for at most five minutes.
wait_for_locks() {
    local waited=0 lock patterns=()
    command -v lslocks >/dev/null || return 0
    for lock; do
        patterns+=(-e "$lock")
    done
    while lslocks --noheadings --output PATH 2>/dev/null | grep -qxF "${patterns[@]}"; do
        [ "$waited" -gt 0 ] ||
            echo "Waiting for another package manager to finish (up to 5 minutes) ..." >&2
        [ "$waited" -lt 300 ] || return 0
        sleep 1
        waited=$((waited + 1))
    done
}

# Prints the first of the packages named that is installed or that this release offers: Debian
# releases rename packages (cups-pdf became printer-driver-cups-pdf) and carry different
# versions of a tool (clang-14, clang-19), so a list names the alternatives, preferred first:
#     pdf_printer=$(first_available printer-driver-cups-pdf cups-pdf)
first_available() {
    local package
    for package in "$@"; do
        package_installed "$package" && echo "$package" && return 0
    done
    package_offered "$1" || update_package_lists
    for package in "$@"; do
        package_offered "$package" && echo "$package" && return 0
    done
    echo "None of these Debian packages is available here: $*" >&2
    return 1
}

# Installs what is missing from the packages named; when not root, prints the line to run and stops.
ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        package_installed "$package" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "These Debian packages are missing. Install them with:" >&2
        echo "  sudo apt-get install ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing ${missing[*]} ..." >&2
    update_package_lists
    wait_for_locks /var/lib/dpkg/lock-frontend /var/cache/apt/archives/lock
    DEBIAN_FRONTEND=noninteractive apt-get "${APT_WAITS[@]}" install -y -qq \
        --no-install-recommends "${missing[@]}" >/dev/null
}

# Makes sure a locale exists, generating it when root (tests run under a comma-decimal locale).
ensure_locale() {
    local name=$1 # e.g. de_DE.UTF-8
    local short=${name/UTF-8/utf8}
    grep -qx "$short" <<<"$(locale -a 2>/dev/null)" && return 0
    ensure_packages locales
    if [ "$(id -u)" -ne 0 ]; then
        echo "The locale $name is missing. Generate it with:" >&2
        echo "  sudo sed -i 's/^# *$name/$name/' /etc/locale.gen && sudo locale-gen" >&2
        exit 1
    fi
    grep -q "^$name" /etc/locale.gen || echo "$name UTF-8" >>/etc/locale.gen
    locale-gen >/dev/null
}
