#!/usr/bin/env bash
# install_test.sh prefix|package BUILD SCRATCH
#   prefix:  installs the build into a scratch prefix with `cmake --install`;
#   package: makes the Debian packages with cpack from BUILD, an optimised build, checks their
#            fields, runs lintian and hardening-check on them and unpacks the main one.
# Either way it checks the installed files (programs, menu entries, AppStream metadata, icons,
# manual pages, licence and changelog, Tessara's samples) and renders both programs' windows from
# the installed binaries, which must draw the same pictures as the ones in the build tree
# (MAVRIX_BUILT, TESSARA_BUILT, run from SOURCE_DIR's samples for Tessara).
set -euo pipefail
mode=$1
build=$2
scratch=$3
rm -rf "$scratch"
mkdir -p "$scratch"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Prints a PNG file's width x height, or fails when the file is not a PNG.
png_size() {
    local signature
    signature=$(od -An -tx1 -N8 "$1" | tr -d ' \n')
    [ "$signature" = 89504e470d0a1a0a ] || fail "$1 is not a PNG file"
    od -An -tu1 -j16 -N8 "$1" |
        awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 "x" $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }'
}

APP_ID_PREFIX=example.c_seed_8128b35c
DOC_DIR=share/doc/mavrix-tessara

skip() {
    echo "SKIP: $*" >&2
    exit 77
}

# A file compressed by gzip -9n: maximum compression, and no name or time stamp in the header,
# so that the same text always gives the same bytes.
check_gzip_n() {
    local header
    header=$(od -An -tx1 -N10 "$1" | tr -d ' \n')
    [ "${header:0:6}" = 1f8b08 ] || fail "$1 is not compressed with gzip"
    [ "${header:6:10}" = 0000000000 ] || fail "$1 keeps a file name or time stamp: $header"
    [ "${header:16:2}" = 02 ] || fail "$1 is not compressed with -9"
}

check_desktop_entry() {
    local file=$1 program=$2 report
    [ -f "$file" ] || fail "no menu entry $file"
    report=$(desktop-file-validate "$file" 2>&1) || fail "desktop-file-validate: $report"
    [ -z "$report" ] || fail "desktop-file-validate has remarks on $file: $report"
    grep -Eq "^Exec=$program( |$)" "$file" || fail "$file does not start $program"
    grep -q "^Icon=$program$" "$file" || fail "$file does not name the icon $program"
    # The program names its windows (WM_CLASS, Wayland's app_id) after this file.
    grep -qx "StartupWMClass=$(basename "$file" .desktop)" "$file" ||
        fail "$file does not match the windows by its own name"
}

check_icons() {
    local icons=$1 program=$2 size
    shift 2
    for size in "$@"; do
        local png=$icons/${size}x$size/apps/$program.png
        [ -f "$png" ] || fail "no $size pixel icon for $program"
        [ "$(png_size "$png")" = "${size}x$size" ] || fail "$png is $(png_size "$png")"
    done
}

check_man_page() {
    local page=$1 text=$scratch/$(basename "$1" .gz) warnings
    [ -f "$page" ] || fail "no manual page $page"
    check_gzip_n "$page"
    gzip -dc "$page" >"$text"
    for section in NAME SYNOPSIS DESCRIPTION FILES; do
        grep -q "^\.SH $section" "$text" || fail "$page has no $section section"
    done
    # Every warning but those about fitting lines, which a long installation path can cause.
    if command -v groff >/dev/null; then
        warnings=$(groff -man -Tutf8 -ww -Wbreak -z "$text" 2>&1)
        [ -z "$warnings" ] || fail "groff warns on $page: $warnings"
    fi
}

# Each program's AppStream metadata is named after its menu entry and valid, pedantically too.
# The remarks left are information only: that appstreamcli does not know the top-level domain
# "example" of the project's ids, and, before AppStream 1.0, that it does not know <developer>.
check_metainfo() {
    local root=$1 program=$2 id=$APP_ID_PREFIX.$2 file report
    file=$root/share/metainfo/$id.metainfo.xml
    [ -f "$file" ] || fail "no AppStream metadata $file"
    grep -q "<id>$id</id>" "$file" || fail "$file is not for $id"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$file" ||
        fail "$file does not launch $id.desktop"
    grep -q "<binary>$program</binary>" "$file" || fail "$file does not provide $program"
    grep -q '<release version="1.0.0.1" ' "$file" || fail "$file does not name release 1.0.0.1"
    if command -v appstreamcli >/dev/null; then
        report=$(appstreamcli validate --no-net --pedantic --no-color "$file" 2>&1) ||
            fail "appstreamcli validate: $report"
        ! grep -E '^ *[EWP]: ' <<<"$report" || fail "appstreamcli has remarks on $file: $report"
    fi
}

# The licence in Debian's machine-readable form and the changelog in Debian's format, made from
# CHANGELOG.md, newest version first.
check_docs() {
    local doc=$1/$DOC_DIR version
    grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
        "$doc/copyright" || fail "no machine-readable copyright file in $doc"
    grep -q '^License: Expat' "$doc/copyright" || fail "$doc/copyright does not name the licence"
    check_gzip_n "$doc/changelog.gz"
    version=$(gzip -dc "$doc/changelog.gz" | dpkg-parsechangelog -l - -S Version) ||
        fail "$doc/changelog.gz is not a Debian changelog"
    [ "$version" = 1.0.0.1 ] || fail "the changelog starts with version $version"
    [ "$(sed -n 's/^## \([^ ]*\) .*/\1/p' "$SOURCE_DIR/CHANGELOG.md" | head -n 1)" = "$version" ] ||
        fail "the changelog is not the one of CHANGELOG.md"
}

# The compiler's version notes are left out of what is installed.
check_no_comment_section() {
    ! readelf -S "$1" | grep -q ' \.comment ' || fail "$1 keeps its .comment section"
}

# Each program finds its catalogs, installed or in the build tree, and speaks the language
# asked for; in the C locale the original English.
check_languages() {
    local root=$1 program built language usage binary
    for program in mavrix tessara; do
        built=MAVRIX_BUILT
        [ "$program" = tessara ] && built=TESSARA_BUILT
        for language in de:Aufruf fr:Utilisation C:Usage; do
            [ "${language%%:*}" = C ] ||
                [ -f "$root/share/$program/translations/${program}_${language%%:*}.qm" ] ||
                fail "no ${program}_${language%%:*}.qm installed"
            for binary in "$root/bin/$program" "${!built}"; do
                usage=$(LC_ALL= LANG="${language%%:*}" LANGUAGE="${language%%:*}" "$binary" --help | head -n 1)
                [[ $usage == "${language#*:}"* ]] ||
                    fail "$binary --help in ${language%%:*} says: $usage"
            done
        done
    done
}

# ROOT holds the installed tree of a prefix that its files name as PREFIX.
check_tree() {
    local root=$1 prefix=$2 program examples
    for program in mavrix tessara; do
        [ -x "$root/bin/$program" ] || fail "no $root/bin/$program"
        check_no_comment_section "$root/bin/$program"
        check_desktop_entry "$root/share/applications/$APP_ID_PREFIX.$program.desktop" "$program"
        check_metainfo "$root" "$program"
        check_man_page "$root/share/man/man1/$program.1.gz"
    done
    check_docs "$root"
    check_languages "$root"
    check_icons "$root/share/icons/hicolor" mavrix 16 32 48 96 192
    check_icons "$root/share/icons/hicolor" tessara 16 32 48 128 256
    grep -q '<svg' "$root/share/icons/hicolor/scalable/apps/tessara.svg" ||
        fail "no scalable icon for Tessara"

    examples=$prefix/share/tessara/examples
    grep -qx "Path=$examples" "$root/share/applications/$APP_ID_PREFIX.tessara.desktop" ||
        fail "Tessara's menu entry does not start it in $examples"
    gzip -dc "$root/share/man/man1/tessara.1.gz" | grep -q "$examples" ||
        fail "Tessara's manual page does not name $examples"
    for file in tessaraAdj.in tessaraCoc.in tessaraHome.in README.md; do
        cmp -s "$SOURCE_DIR/tessara/examples/$file" "$root/share/tessara/examples/$file" ||
            fail "sample $file not installed as it is"
    done
}

# Lintian, pedantic and with its information tags, finds nothing but this information:
# - package-contains-documentation-outside-usr-share-doc on the samples' README.md, which tells
#   the formats of the cell files beside them: it goes with the samples when they are copied.
# Lintian says on standard error that it runs as root, as it does in CI.
check_lintian() {
    local report
    command -v lintian >/dev/null || skip "lintian is missing: install the Debian package lintian"
    report=$(lintian --pedantic --display-info --display-experimental --fail-on none \
        --tag-display-limit 0 "$1" 2>"$scratch/lintian.log") ||
        fail "lintian could not check $1: $(cat "$scratch/lintian.log")"
    local allowed='I: mavrix-tessara: package-contains-documentation-outside-usr-share-doc'
    allowed+=' [usr/share/tessara/examples/README.md]'
    report=$(grep -vxF "$allowed" <<<"$report" || true)
    [ -z "$report" ] || fail "lintian on $(basename "$1"):"$'\n'"$report"
}

# hardening-check's checks but control-flow protection: Debian 12's C library start files
# (crt1.o, crti.o) carry no control-flow property, so the linker leaves it off every program
# linked with them. That the program's own code is built for it shows in its endbr64 landing
# pads.
check_hardening() {
    local report
    command -v hardening-check >/dev/null ||
        skip "hardening-check is missing: install the Debian package devscripts"
    local options=(--nocfprotection)
    # Branch protection is arm64's; newer hardening-check asks for it on every architecture.
    if [ "$(dpkg --print-architecture)" != arm64 ] &&
        grep -q -- --nobranchprotection <<<"$(hardening-check --help 2>&1)"; then
        options+=(--nobranchprotection)
    fi
    report=$(hardening-check "${options[@]}" "$1") || fail "hardening-check: $report"
    objdump -d --no-show-raw-insn "$1" | grep -c endbr64 >/dev/null ||
        fail "$1 is not built with -fcf-protection"
}

# The debug symbols are in PACKAGE-dbgsym, a .ddeb beside the package, under each stripped
# binary's build id.
check_debug_symbols() {
    local ddeb=${1/mavrix-tessara_/mavrix-tessara-dbgsym_}.ddeb symbols=$scratch/dbgsym program id
    [ -f "$ddeb" ] || fail "no debug symbols package $(basename "$ddeb")"
    [ "$(dpkg-deb -f "$ddeb" Depends)" = "mavrix-tessara (= 1.0.0.1)" ] ||
        fail "the debug symbols are not for this package"
    dpkg-deb -x "$ddeb" "$symbols"
    for program in mavrix tessara; do
        ! readelf -S "$scratch/root/usr/bin/$program" | grep -q ' \.debug_info ' ||
            fail "$program is not stripped"
        id=$(readelf -n "$scratch/root/usr/bin/$program" | sed -n 's/^ *Build ID: //p')
        readelf -S "$symbols/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug" |
            grep -q ' \.debug_info ' || fail "no debug symbols for $program (build id $id)"
    done
}

# Renders PROGRAM's window from BINARY in DIR into OUT.
render() {
    local binary=$1 dir=$2 out=$3
    (cd "$dir" && "$binary" --screenshot "$out") >"$out.log" 2>&1 ||
        fail "$binary --screenshot failed: $(cat "$out.log")"
}

# Each installed program must draw what the built one draws, from any folder for Mavrix and
# from the folder its menu entry names for Tessara.
check_screenshots() {
    local root=$1 prefix=$2 path elsewhere=$scratch/elsewhere
    export QT_QPA_PLATFORM=offscreen QT_QPA_PLATFORMTHEME= DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
    export XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch/runtime
    mkdir -p "$elsewhere" "$XDG_CONFIG_HOME"
    mkdir -m 0700 -p "$XDG_RUNTIME_DIR"

    path=$(sed -n 's/^Path=//p' "$root/share/applications/$APP_ID_PREFIX.tessara.desktop")
    render "$root/bin/tessara" "$root${path#"$prefix"}" "$scratch/tessara.png"
    render "$TESSARA_BUILT" "$SOURCE_DIR/tessara/examples" "$scratch/tessara-built.png"
    [ "$(png_size "$scratch/tessara.png")" = 800x660 ] ||
        fail "Tessara's window is $(png_size "$scratch/tessara.png"), not 800x660"

    render "$root/bin/mavrix" "$elsewhere" "$scratch/mavrix.png"
    render "$MAVRIX_BUILT" "$elsewhere" "$scratch/mavrix-built.png"

    for program in mavrix tessara; do
        [ "$(stat -c %s "$scratch/$program.png")" -gt 4096 ] ||
            fail "$program's window renders as a blank picture"
        cmp -s "$scratch/$program.png" "$scratch/$program-built.png" ||
            fail "the installed $program draws differently from the built one"
    done
}

case "$mode" in
prefix)
    cmake --install "$build" --prefix "$scratch/prefix" >"$scratch/install.log"
    check_tree "$scratch/prefix" "$scratch/prefix"
    check_screenshots "$scratch/prefix" "$scratch/prefix"
    ;;
package)
    [ -f "$build/CPackConfig.cmake" ] ||
        skip "no optimised build to package: configure the tests with -DPACKAGE_BUILD_DIR=FOLDER" \
            "of a RelWithDebInfo build (./test makes build/release)"
    grep -Eq '^CMAKE_BUILD_TYPE:[A-Z]*=(Release|RelWithDebInfo|MinSizeRel)$' \
        "$build/CMakeCache.txt" ||
        fail "$build is not an optimised build, which alone is hardened"
    cpack --config "$build/CPackConfig.cmake" -B "$scratch/package" >"$scratch/cpack.log" 2>&1 ||
        fail "cpack: $(tail -n 20 "$scratch/cpack.log")"
    debs=("$scratch"/package/*.deb)
    [ ${#debs[@]} -eq 1 ] || fail "cpack made ${#debs[@]} packages"
    deb=${debs[0]}
    [ "$(basename "$deb")" = mavrix-tessara_1.0.0.1_amd64.deb ] ||
        [ "$(dpkg --print-architecture)" != amd64 ] || fail "package named $(basename "$deb")"
    [ "$(dpkg-deb -f "$deb" Package)" = mavrix-tessara ] || fail "wrong package name"
    [ "$(dpkg-deb -f "$deb" Version)" = 1.0.0.1 ] || fail "wrong package version"
    depends=$(dpkg-deb -f "$deb" Depends)
    # Releases since Debian 13 name the Qt core library for its 64-bit time_t: libqt6core6t64.
    for library in libqt6core6 libqt6gui6 libqt6widgets6; do
        [[ ", $depends," =~ ,\ $library(t64)?[\ ,] ]] ||
            fail "the package does not depend on $library: $depends"
    done
    for recommended in qt6-translations-l10n qt6-wayland; do
        [[ ", $(dpkg-deb -f "$deb" Recommends)," == *", $recommended,"* ]] ||
            fail "the package does not recommend $recommended"
    done
    check_lintian "$deb"

    dpkg-deb -x "$deb" "$scratch/root"
    [ "$(ls "$scratch/root")" = usr ] || fail "the package installs outside /usr"
    check_tree "$scratch/root/usr" /usr
    for program in mavrix tessara; do
        check_hardening "$scratch/root/usr/bin/$program"
    done
    check_debug_symbols "${deb%.deb}"
    check_screenshots "$scratch/root/usr" /usr
    ;;
*)
    fail "unknown mode $mode"
    ;;
esac
echo "install_test $mode: passed"
