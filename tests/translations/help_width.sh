#!/usr/bin/env bash
# help_width.sh PROGRAM...: each program's --help fits an 80-column terminal in English, German
# and French, counted in characters as the terminal shows them.
set -euo pipefail
status=0
for program; do
    for language in C de_DE.UTF-8 fr_FR.UTF-8; do
        help=$(env LC_ALL= LANGUAGE= LANG="$language" "$program" --help) ||
            { echo "FAIL: $program --help failed under LANG=$language"; status=1; continue; }
        wide=$(printf '%s\n' "$help" | LC_ALL=C.UTF-8 grep -E '^.{81}' || true)
        if [ -n "$wide" ]; then
            echo "FAIL: $(basename "$program") --help under LANG=$language is over 80 columns:"
            printf '%s\n' "$wide"
            status=1
        fi
    done
done
exit "$status"
