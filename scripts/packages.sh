# Installs the Debian packages that a command needs. Sourced by ./run and ./test.

# Packages every build needs.
# libwayland-dev and libxkbcommon-dev read the lock keys on Wayland; before Qt 6.5 Qt's Wayland
# connection is reached through its platform headers (qt6-base-private-dev). qt6-tools-dev and
# qt6-l10n-tools make the translations (lupdate, lrelease).
BUILD_PACKAGES=(cmake g++ make pkg-config qt6-base-dev libx11-dev libcups2-dev fonts-dejavu-core
    libwayland-dev libxkbcommon-dev qt6-base-private-dev qt6-tools-dev qt6-l10n-tools)

# Installs what is missing from the packages named; when not root, prints the line to run and stops.
ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "These Debian packages are missing. Install them with:" >&2
        echo "  sudo apt-get install ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing ${missing[*]} ..." >&2
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Makes sure a locale exists, generating it when root (tests run under a comma-decimal locale).
ensure_locale() {
    local name=$1 # e.g. de_DE.UTF-8
    local short=${name/UTF-8/utf8}
    locale -a 2>/dev/null | grep -qx "$short" && return 0
    ensure_packages locales
    if [ "$(id -u)" -ne 0 ]; then
        echo "The locale $name is missing. Generate it with:" >&2
        echo "  sudo sed -i 's/^# *$name/$name/' /etc/locale.gen && sudo locale-gen" >&2
        exit 1
    fi
    grep -q "^$name" /etc/locale.gen || echo "$name UTF-8" >>/etc/locale.gen
    locale-gen >/dev/null
}
