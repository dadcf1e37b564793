#!/usr/bin/env bash
# build_package.sh [--unity] SOURCE OUT: builds the Debian packages of SOURCE's files (those git
# tracks, and new ones it does not ignore) with dpkg-buildpackage in a copy under OUT, its files
# dated now; the packages, the .buildinfo, the .changes, build.log, the build's log, and
# sources.tar, the files built, land in OUT. ccache stays out of it, so that a second build
# really compiles again. --unity compiles the files in batches (DEB_BUILD_OPTIONS=unity), as
# ./test builds them in CI's other releases.
set -euo pipefail
if [ "${1:-}" = --unity ]; then
    export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }unity"
    shift
fi
source=$(readlink -f "$1")
out=$2
rm -rf "$out"
mkdir -p "$out/mavrix-tessara"
out=$(readlink -f "$out")
# The tree's own files: what git tracks or would track, or, in a folder that is no git tree's
# top (a copy without git, as in CI's roots, or an earlier build's sources), every file but the
# build folder.
source_files() {
    if [ "$(git -C "$source" rev-parse --show-toplevel 2>/dev/null)" = "$source" ]; then
        git -C "$source" ls-files -z --cached --others --exclude-standard |
            (cd "$source" && xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh)
    else
        (cd "$source" && find . -path ./build -prune -o \( -type f -o -type l \) -print0)
    fi
}
# The sources as built are kept beside the packages, so that a build to compare with takes the
# same ones however the tree has changed since.
source_files | tar -C "$source" --null -T - -cf "$out/sources.tar"
tar -C "$out/mavrix-tessara" -xmf "$out/sources.tar"
cd "$out/mavrix-tessara"
echo "Building the Debian packages in $out (log: $out/build.log)"
unset CMAKE_CXX_COMPILER_LAUNCHER CMAKE_C_COMPILER_LAUNCHER
if ! CCACHE_DISABLE=1 dpkg-buildpackage -us -uc -b -j"$(nproc)" >"$out/build.log" 2>&1; then
    tail -n 40 "$out/build.log" >&2
    echo "dpkg-buildpackage failed: the whole log is $out/build.log" >&2
    exit 1
fi
# Built with Debian's flags, which the tests' build does not use, the code compiles without a
# warning too.
if grep -E '^[^ ]+\.(cpp|h|c):[0-9]+:[0-9]+: warning:' "$out/build.log" >&2; then
    echo "the package build warns (above): the whole log is $out/build.log" >&2
    exit 1
fi
