#!/usr/bin/env bash
# Formats every C++ file of the project with the repository's .clang-format.
#   tools/format.sh           rewrites the files in place
#   tools/format.sh --check   changes nothing; fails, naming the files, when clang-format would change one
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
check=0
[ "${1:-}" = "--check" ] && check=1

# The files git knows of (tracked, or new and not ignored); outside a checkout, the source folders.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' | sort -u)
else
    mapfile -t files < <(find app engine host plugins tests tools -name node_modules -prune -o \
        \( -name '*.cpp' -o -name '*.h' \) -print | sort)
fi
existing=()
for f in "${files[@]}"; do [ -f "$f" ] && existing+=("$f"); done
((${#existing[@]})) || exit 0

if ((check)); then
    # clang-format names each file it would change in its violation reports; a batch that fails without
    # one failed for another reason, which is reported as it is.
    report="$(mktemp)"
    trap 'rm -f "$report"' EXIT
    status=0
    printf '%s\0' "${existing[@]}" | xargs -0 -P "$(nproc)" -n 24 clang-format --dry-run --Werror \
        >/dev/null 2>"$report" || status=$?
    mapfile -t unformatted < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' \
        "$report" | sort -u)
    if ((status)) && ((${#unformatted[@]} == 0)); then
        echo "format: clang-format failed:"
        cat "$report"
        exit 1
    fi
    if ((${#unformatted[@]})); then
        echo "clang-format would change these files (run tools/format.sh or the 'format' target):"
        printf '  %s\n' "${unformatted[@]}"
        exit 1
    fi
    echo "format: ${#existing[@]} C++ files as clang-format leaves them"
else
    printf '%s\0' "${existing[@]}" | xargs -0 -P "$(nproc)" -n 20 clang-format -i
fi
