#!/usr/bin/env bash
# install_test.sh MODE BUILD SCRATCH
#   prefix:       installs the build BUILD into a scratch prefix with `cmake --install`;
#   package:      checks the Debian packages that dpkg-buildpackage made in BUILD (see
#                 build_package.sh): their fields, lintian on the .changes, mk-build-deps on the
#                 build dependencies, hardening-check and the -dbgsym package, and unpacks the
#                 main one;
#   reproducible: builds the packages again from a copy of SOURCE_DIR in another folder, with
#                 another umask, time zone and locale, and compares them with BUILD's byte for byte;
#   rebuilds:     builds the packages again in BUILD's tree after a binNMU's, an NMU's and a
#                 backport's changelog entry, and runs the headless autopkgtest on the binNMU's;
#   autopkgtest:  installs BUILD's packages, verifies them with dpkg, runs the source's
#                 autopkgtest against them (null runner), then purges them and checks that
#                 nothing of them is left.
# prefix and package check the installed files (programs, menu entries, AppStream metadata,
# icons, manual pages, licence and changelog, Tessara's samples) and render both programs'
# windows from the installed binaries, which must draw the same pictures as the ones in the
# build tree (MAVRIX_BUILT, TESSARA_BUILT, run from SOURCE_DIR's samples for Tessara).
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

# The autopkgtest meets the machine's own fonts, as a testbed's; the other modes compare the
# pictures of two builds under the tests' fonts.
case $mode in
autopkgtest | rebuilds) unset FONTCONFIG_FILE ;;
esac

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

# Installed from source, the licence and the changelog are the project's own files. In the
# package, the licence is in Debian's machine-readable form, the changelog is debian/changelog,
# which says what CHANGELOG.md says, newest version first, and the README is there as well.
check_docs() {
    local doc=$1/$DOC_DIR version
    if [ "$mode" = prefix ]; then
        cmp -s "$SOURCE_DIR/LICENSE" "$doc/LICENSE" || fail "no licence in $doc"
        cmp -s "$SOURCE_DIR/CHANGELOG.md" "$doc/CHANGELOG.md" || fail "no changelog in $doc"
        return
    fi
    grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
        "$doc/copyright" || fail "no machine-readable copyright file in $doc"
    grep -q '^License: Expat' "$doc/copyright" || fail "$doc/copyright does not name the licence"
    [ "$(find "$doc" -type f | wc -l)" = 3 ] ||
        fail "$doc holds more than copyright, changelog and README"
    check_gzip_n "$doc/README.md.gz"
    gzip -dc "$doc/README.md.gz" | cmp -s - "$SOURCE_DIR/README.md" || fail "no README.md in $doc"
    check_gzip_n "$doc/changelog.gz"
    gzip -dc "$doc/changelog.gz" | cmp -s - "$SOURCE_DIR/debian/changelog" ||
        fail "$doc/changelog.gz is not debian/changelog"
    version=$(dpkg-parsechangelog -l "$SOURCE_DIR/debian/changelog" -S Version)
    [ "$version" = 1.0.0.1 ] || fail "the changelog starts with version $version"
    (cd "$scratch" && cmake -DCHECK=ON -P "$SOURCE_DIR/packaging/DebianChangelog.cmake") ||
        fail "debian/changelog is not made from CHANGELOG.md"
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

# Lintian, pedantic and with its information tags and experimental ones, finds nothing in the
# .changes (the packages and the .buildinfo): what it would say and we accept is overridden in
# debian/ with its reason. Lintian says on standard error that it runs as root, as it does in CI.
check_lintian() {
    local report
    command -v lintian >/dev/null || skip "lintian is missing: install the Debian package lintian"
    report=$(lintian --pedantic --display-info --display-experimental --fail-on none \
        --tag-display-limit 0 "$1" 2>"$scratch/lintian.log") ||
        fail "lintian could not check $1: $(cat "$scratch/lintian.log")"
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

# The debug symbols are in PACKAGE-dbgsym, under each stripped binary's build id, as plain
# files that its md5sums lists by their installed paths.
check_debug_symbols() {
    local dbgsym=$1 symbols=$scratch/dbgsym program id debug
    [ "$(dpkg-deb -f "$dbgsym" Depends)" = "mavrix-tessara (= 1.0.0.1)" ] ||
        fail "the debug symbols are not for this package"
    dpkg-deb -x "$dbgsym" "$symbols"
    dpkg-deb -e "$dbgsym" "$symbols/DEBIAN"
    for program in mavrix tessara; do
        ! readelf -S "$scratch/root/usr/bin/$program" | grep -q ' \.debug_info ' ||
            fail "$program is not stripped"
        id=$(readelf -n "$scratch/root/usr/bin/$program" | sed -n 's/^ *Build ID: //p')
        debug=usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug
        readelf -S "$symbols/$debug" | grep -q ' \.debug_info ' ||
            fail "no debug symbols for $program (build id $id)"
        [ "$(stat -c %a "$symbols/$debug")" = 644 ] || fail "$debug is not mode 644"
        grep -qE "^[0-9a-f]{32}  $debug\$" "$symbols/DEBIAN/md5sums" ||
            fail "the debug symbols' md5sums does not list $debug"
    done
}

# The newest version in CHANGELOG.md and debian/changelog agree, and the build's check finds
# either one changed alone: a copy of both, one case a line.
check_changelog_agreement() {
    local case_dir=$scratch/changelog edit file outcome
    while IFS='|' read -r file edit outcome; do
        rm -rf "$case_dir"
        mkdir -p "$case_dir/packaging" "$case_dir/debian"
        cp "$SOURCE_DIR/CHANGELOG.md" "$case_dir/"
        cp "$SOURCE_DIR/debian/changelog" "$SOURCE_DIR/debian/control" "$case_dir/debian/"
        cp "$SOURCE_DIR/packaging/DebianChangelog.cmake" "$case_dir/packaging/"
        [ -z "$file" ] || sed -i "$edit" "$case_dir/$file"
        if cmake -DCHECK=ON -P "$case_dir/packaging/DebianChangelog.cmake" >/dev/null 2>&1; then
            [ "$outcome" = agree ] || fail "the check misses '$edit' on $file"
        else
            [ "$outcome" = differ ] || fail "the check fails on unchanged changelogs"
        fi
    done <<'CASES'
||agree
CHANGELOG.md|0,/^- /s/^- /- Tessara: /|differ
CHANGELOG.md|s/^## 1.0.0.1 (2026-12-15)/## 1.0.0.1 (2026-12-16)/|differ
debian/changelog|1s/unstable/experimental/|differ
debian/changelog|$s/$/ /|differ
CHANGELOG.md|0,/^## /s/^## /## 1.0.0.2 (2026-12-20)\n\n- A version debian\/changelog lacks.\n\n## /|differ
CASES
}

# mk-build-deps makes the package of the build dependencies from debian/control, as one would
# install them with.
check_build_dependencies() {
    local depends
    if ! command -v mk-build-deps >/dev/null || ! command -v equivs-build >/dev/null; then
        skip "mk-build-deps is missing: install the Debian packages devscripts and equivs"
    fi
    (cd "$scratch" && mk-build-deps "$SOURCE_DIR/debian/control") >"$scratch/mk-build-deps.log" 2>&1 ||
        fail "mk-build-deps: $(tail -n 20 "$scratch/mk-build-deps.log")"
    # Its file's name differs between releases (the architecture, "all" or the machine's).
    local made=("$scratch"/mavrix-tessara-build-deps_*.deb)
    [ -f "${made[0]}" ] || fail "mk-build-deps made no package: $(tail -n 20 "$scratch/mk-build-deps.log")"
    depends=$(dpkg-deb -f "${made[0]}" Depends)
    # What ./run and ./test install to build, less the compiler that build-essential brings and
    # the font only the tests draw with.
    source "$SOURCE_DIR/scripts/packages.sh"
    for package in debhelper-compat "${BUILD_PACKAGES[@]}"; do
        case $package in g++ | make | fonts-dejavu-core) continue ;; esac
        [[ ", $depends," == *", $package"[\ ,]* ]] ||
            fail "the build dependencies miss $package: $depends"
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

# Whether the packages in FOLDER were compiled in batches (their .buildinfo keeps the build's
# DEB_BUILD_OPTIONS), so that a build compared with them or made in their tree compiles as they
# did.
built_in_batches() {
    grep -qE '^ DEB_BUILD_OPTIONS=".*\bunity\b' "$1"/*.buildinfo
}

# The packages and the .changes that dpkg-buildpackage made in FOLDER: deb, dbgsym, changes.
find_packages() {
    local folder=$1 architecture
    [ -n "$folder" ] && [ -d "$folder" ] ||
        skip "no Debian packages to test: configure the tests with -DPACKAGE_BUILD_DIR=FOLDER," \
            "a folder where tests/install/build_package.sh built them (./test makes build/package)"
    architecture=$(dpkg --print-architecture)
    deb=$folder/mavrix-tessara_1.0.0.1_$architecture.deb
    dbgsym=$folder/mavrix-tessara-dbgsym_1.0.0.1_$architecture.deb
    changes=$folder/mavrix-tessara_1.0.0.1_$architecture.changes
    for file in "$deb" "$dbgsym" "$changes" "${changes%.changes}.buildinfo"; do
        [ -f "$file" ] || fail "dpkg-buildpackage made no $(basename "$file") in $folder"
    done
}

# Which of a package's members differ, and which of its files when the data differs.
describe_difference() {
    local one=$scratch/one two=$scratch/two
    rm -rf "$one" "$two"
    mkdir -p "$one" "$two"
    dpkg-deb -R "$1" "$one"
    dpkg-deb -R "$2" "$two"
    diff -rq "$one" "$two" | head -n 20
    diff <(dpkg-deb -c "$1") <(dpkg-deb -c "$2") | head -n 20
}

# dpkg --verify checks every installed file against the packages' md5sums, and notices a byte
# added to a debug symbols file.
check_verification() {
    local report debug
    report=$(dpkg --verify mavrix-tessara mavrix-tessara-dbgsym 2>&1) || true
    [ -z "$report" ] || fail "dpkg --verify: $report"
    debug=$(dpkg -L mavrix-tessara-dbgsym | grep -m 1 '\.debug$')
    cp -p "$debug" "$scratch/saved.debug"
    printf x >>"$debug"
    report=$(dpkg --verify mavrix-tessara-dbgsym 2>&1) || true
    cp -p "$scratch/saved.debug" "$debug"
    grep -qE "^..5.* $debug\$" <<<"$report" || fail "dpkg --verify misses a changed $debug: $report"
}

purge_packages() {
    dpkg --purge mavrix-tessara-dbgsym mavrix-tessara >>"$scratch/dpkg.log" 2>&1
}

# Removed, then purged, the packages leave none of their files and no record behind.
check_purge() {
    local files=$scratch/files path
    dpkg -L mavrix-tessara mavrix-tessara-dbgsym >"$files"
    dpkg -r mavrix-tessara-dbgsym mavrix-tessara >>"$scratch/dpkg.log" 2>&1 ||
        fail "dpkg -r: $(cat "$scratch/dpkg.log")"
    purge_packages || fail "dpkg --purge: $(cat "$scratch/dpkg.log")"
    while read -r path; do
        # Folders that other packages share stay; the programs' own go.
        [ -d "$path" ] && [ ! -L "$path" ] && [[ "$path" != *mavrix* && "$path" != *tessara* ]] &&
            continue
        [ ! -e "$path" ] && [ ! -L "$path" ] || fail "$path is left after purging"
    done <"$files"
    ! dpkg-query -W mavrix-tessara mavrix-tessara-dbgsym >/dev/null 2>&1 ||
        fail "dpkg still knows the packages after purging"
}

case "$mode" in
prefix)
    cmake --install "$build" --prefix "$scratch/prefix" >"$scratch/install.log"
    check_tree "$scratch/prefix" "$scratch/prefix"
    check_screenshots "$scratch/prefix" "$scratch/prefix"
    ;;
package)
    find_packages "$build"
    [ "$(dpkg-deb -f "$deb" Package)" = mavrix-tessara ] || fail "wrong package name"
    [ "$(dpkg-deb -f "$deb" Version)" = 1.0.0.1 ] || fail "wrong package version"
    depends=$(dpkg-deb -f "$deb" Depends)
    # Releases since Debian 13 name the Qt libraries for their 64-bit time_t: libqt6core6t64.
    for library in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6; do
        [[ ", $depends," =~ ,\ $library(t64)?[\ ,] ]] ||
            fail "the package does not depend on $library: $depends"
    done
    for recommended in qt6-translations-l10n qt6-wayland; do
        [[ ", $(dpkg-deb -f "$deb" Recommends)," == *", $recommended,"* ]] ||
            fail "the package does not recommend $recommended"
    done
    check_lintian "$changes"
    check_changelog_agreement
    check_build_dependencies

    dpkg-deb -x "$deb" "$scratch/root"
    [ "$(ls "$scratch/root")" = usr ] || fail "the package installs outside /usr"
    check_tree "$scratch/root/usr" /usr
    for program in mavrix tessara; do
        check_hardening "$scratch/root/usr/bin/$program"
    done
    check_debug_symbols "$dbgsym"
    check_screenshots "$scratch/root/usr" /usr
    ;;
reproducible)
    find_packages "$build"
    # CI builds twice on one of its releases only, to keep within its time.
    [ -z "${SECOND_BUILD_ON:-}" ] ||
        skip "the packages are built twice and compared on $SECOND_BUILD_ON in this run"
    # The first build's sources, in another folder, of another length, with another umask, time
    # zone and locale, a few minutes later, compiled as the first build was (file by file, or in
    # batches).
    mkdir -p "$scratch/a/second/source"
    tar -C "$scratch/a/second/source" -xf "$build/sources.tar"
    batches=()
    ! built_in_batches "$build" || batches=(--unity)
    (umask 0002 && TZ=Pacific/Kiritimati LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 \
        "$SOURCE_DIR/tests/install/build_package.sh" "${batches[@]}" \
            "$scratch/a/second/source" "$scratch/a/second/build") ||
        fail "the second build failed"
    for package in "$deb" "$dbgsym"; do
        again=$scratch/a/second/build/$(basename "$package")
        [ -f "$again" ] || fail "the second build made no $(basename "$package")"
        cmp -s "$package" "$again" || fail "$(basename "$package") differs between two builds:" \
            "$(describe_difference "$package" "$again")"
    done
    ;;
rebuilds)
    find_packages "$build"
    # Like the second build, on one of CI's releases only.
    [ -z "${SECOND_BUILD_ON:-}" ] ||
        skip "the packages are built again after Debian's changelog entries on $SECOND_BUILD_ON" \
            "in this run"
    # What Debian's tools write into the changelog before a binNMU, an NMU and a backport: each
    # builds, in the first build's tree again (configured and built anew, where make finds the
    # objects up to date; the first build ran the tests and packed the debug symbols, which no
    # changelog entry changes), and
    # the headless autopkgtest takes the binNMU's version.
    tree=$build/mavrix-tessara
    # The changelog and the list of built files go back as they were after each build.
    restore() { cp "$scratch/changelog" "$scratch/files" "$tree/debian/"; }
    cp "$tree/debian/changelog" "$tree/debian/files" "$scratch/"
    trap restore EXIT
    export DEBEMAIL=rebuilds@users.noreply.c-seed-8128b35c.example DEBFULLNAME="Rebuild test"
    build_options="nocheck noautodbgsym"
    ! built_in_batches "$build" || build_options+=" unity"
    for option in --bin-nmu --nmu --bpo; do
        restore
        (cd "$tree" && dch "$option" "Rebuilt as Debian's tools make one.") >"$scratch/dch.log" 2>&1 ||
            fail "dch $option: $(cat "$scratch/dch.log")"
        version=$(dpkg-parsechangelog -l "$tree/debian/changelog" -S Version)
        mkdir -p "$scratch/$version"
        rm -f "$tree/debian/debhelper-build-stamp"
        (cd "$tree" && CCACHE_DISABLE=1 DEB_BUILD_OPTIONS="$build_options" \
            dpkg-buildpackage -us -uc -b -nc) \
            >"$scratch/$version/build.log" 2>&1 ||
            fail "after dch $option, the build failed: $(tail -n 20 "$scratch/$version/build.log")"
        mv "$build"/*_"$version"_* "$scratch/$version/"
        rebuilt=$scratch/$version/mavrix-tessara_${version}_$(dpkg --print-architecture).deb
        [ "$(dpkg-deb -f "$rebuilt" Version)" = "$version" ] ||
            fail "after dch $option, no package of version $version"
        [ "$option" != --bin-nmu ] || binary_nmu=$rebuilt
    done
    [ "$(id -u)" = 0 ] || skip "the builds passed; installing the binNMU's package needs root"
    command -v autopkgtest >/dev/null ||
        skip "the builds passed; autopkgtest is missing: install the Debian package autopkgtest"
    ! dpkg-query -W -f '${Status}' mavrix-tessara 2>/dev/null | grep -q ' installed$' ||
        skip "the builds passed; mavrix-tessara is installed already"
    trap 'restore; purge_packages' EXIT
    mkdir -p "$scratch/source"
    cp -r "$SOURCE_DIR/debian" "$scratch/source/"
    autopkgtest --output-dir "$scratch/autopkgtest" --test-name headless "$binary_nmu" \
        "$scratch/source" -- null >"$scratch/autopkgtest.log" 2>&1 ||
        fail "autopkgtest of $(basename "$binary_nmu"): $(cat "$scratch/autopkgtest.log")"
    grep -qE "^headless +PASS$" "$scratch/autopkgtest/summary" ||
        fail "autopkgtest did not pass headless: $(cat "$scratch/autopkgtest/summary")"
    ;;
autopkgtest)
    find_packages "$build"
    [ "$(id -u)" = 0 ] || skip "installing the packages needs root"
    command -v autopkgtest >/dev/null ||
        skip "autopkgtest is missing: install the Debian package autopkgtest"
    ! dpkg-query -W -f '${Status}' mavrix-tessara 2>/dev/null | grep -q ' installed$' ||
        skip "mavrix-tessara is installed already, and the test would take it away"
    trap purge_packages EXIT
    dpkg -i "$deb" "$dbgsym" >"$scratch/dpkg.log" 2>&1 || fail "dpkg -i: $(cat "$scratch/dpkg.log")"
    check_verification
    # The tests have debian/ alone, so none of them can lean on a build tree.
    mkdir -p "$scratch/source"
    cp -r "$SOURCE_DIR/debian" "$scratch/source/"
    autopkgtest --output-dir "$scratch/autopkgtest" "$deb" "$dbgsym" "$scratch/source" -- null \
        >"$scratch/autopkgtest.log" 2>&1 ||
        fail "autopkgtest: $(cat "$scratch/autopkgtest.log")"
    # Every test that debian/tests/control names passed, and none was skipped.
    for test_name in $(sed -n 's/^Tests: //p' "$SOURCE_DIR/debian/tests/control"); do
        grep -qE "^$test_name +PASS$" "$scratch/autopkgtest/summary" ||
            fail "autopkgtest did not pass $test_name: $(cat "$scratch/autopkgtest/summary")"
    done
    check_purge
    trap - EXIT
    ;;
*)
    fail "unknown mode $mode"
    ;;
esac
echo "install_test $mode: passed"
