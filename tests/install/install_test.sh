#!/usr/bin/env bash
# install_test.sh prefix|package BUILD SCRATCH
#   prefix:  installs the build into a scratch prefix with `cmake --install`;
#   package: makes the Debian package with cpack, checks its fields and unpacks it.
# Either way it checks the installed files (programs, menu entries, icons, manual pages, Tessara's
# samples) and renders both programs' windows from the installed binaries, which must draw the
# same pictures as the ones in the build tree (MAVRIX_BUILT, TESSARA_BUILT, run from SOURCE_DIR's
# samples for Tessara).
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

check_desktop_entry() {
    local file=$1 program=$2 report
    [ -f "$file" ] || fail "no menu entry $file"
    report=$(desktop-file-validate "$file" 2>&1) || fail "desktop-file-validate: $report"
    [ -z "$report" ] || fail "desktop-file-validate has remarks on $file: $report"
    grep -Eq "^Exec=$program( |$)" "$file" || fail "$file does not start $program"
    grep -q "^Icon=$program$" "$file" || fail "$file does not name the icon $program"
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
    local page=$1 warnings
    [ -f "$page" ] || fail "no manual page $page"
    for section in NAME SYNOPSIS DESCRIPTION FILES; do
        grep -q "^\.SH $section" "$page" || fail "$page has no $section section"
    done
    # Every warning but those about fitting lines, which a long installation path can cause.
    if command -v groff >/dev/null; then
        warnings=$(groff -man -Tutf8 -ww -Wbreak -z "$page" 2>&1)
        [ -z "$warnings" ] || fail "groff warns on $page: $warnings"
    fi
}

# ROOT holds the installed tree of a prefix that its files name as PREFIX.
check_tree() {
    local root=$1 prefix=$2 program examples
    for program in mavrix tessara; do
        [ -x "$root/bin/$program" ] || fail "no $root/bin/$program"
        check_desktop_entry "$root/share/applications/$program.desktop" "$program"
        check_man_page "$root/share/man/man1/$program.1"
    done
    check_icons "$root/share/icons/hicolor" mavrix 16 32 48 96 192
    check_icons "$root/share/icons/hicolor" tessara 16 32 48 128 256
    grep -q '<svg' "$root/share/icons/hicolor/scalable/apps/tessara.svg" ||
        fail "no scalable icon for Tessara"

    examples=$prefix/share/tessara/examples
    grep -qx "Path=$examples" "$root/share/applications/tessara.desktop" ||
        fail "Tessara's menu entry does not start it in $examples"
    grep -q "$examples" "$root/share/man/man1/tessara.1" ||
        fail "Tessara's manual page does not name $examples"
    for file in tessaraAdj.in tessaraCoc.in tessaraHome.in README.md; do
        cmp -s "$SOURCE_DIR/tessara/examples/$file" "$root/share/tessara/examples/$file" ||
            fail "sample $file not installed as it is"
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

    path=$(sed -n 's/^Path=//p' "$root/share/applications/tessara.desktop")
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
    for library in libqt6core6 libqt6gui6 libqt6widgets6; do
        [[ ", $depends," == *", $library "* || ", $depends," == *", $library,"* ]] ||
            fail "the package does not depend on $library: $depends"
    done

    dpkg-deb -x "$deb" "$scratch/root"
    [ "$(ls "$scratch/root")" = usr ] || fail "the package installs outside /usr"
    check_tree "$scratch/root/usr" /usr
    check_screenshots "$scratch/root/usr" /usr
    ;;
*)
    fail "unknown mode $mode"
    ;;
esac
echo "install_test $mode: passed"
