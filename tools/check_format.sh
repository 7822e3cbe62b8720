#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every C++ file (*.cpp, *.h) of a source tree is formatted as its .clang-format
# says, and names each one that is not:
#
#   tools/check_format.sh [CLANG_FORMAT] [ROOT]    (defaults: clang-format-14 or
#                                                    clang-format; this script's tree)
#
# In a git checkout whose top is ROOT, the files are those git tracks; otherwise every
# *.cpp and *.h under ROOT but the build folders (build*/ at the top), node_modules/ and
# .git/. Exits 1 when a file is off-format, 2 when the check cannot run.
set -uo pipefail
clang_format=${1:-}
root=${2:-$(cd "$(dirname "$0")/.." && pwd)}
if [[ -z "$clang_format" ]]; then
    clang_format=$(command -v clang-format-14 || command -v clang-format || true)
fi
if [[ -z "$clang_format" ]] || ! "$clang_format" --version >/dev/null 2>&1; then
    echo "check_format: no clang-format (apt-get install clang-format)" >&2
    exit 2
fi
cd "$root" || exit 2
[[ -f .clang-format ]] || { echo "check_format: no .clang-format in $root" >&2; exit 2; }

files=()
top=$(git rev-parse --show-toplevel 2>/dev/null || true)
if [[ -n "$top" && "$(cd "$top" && pwd -P)" == "$(pwd -P)" ]]; then
    while IFS= read -r -d '' file; do
        [[ -f "$file" ]] && files+=("$file")  # a tracked file deleted in the work tree
    done < <(git ls-files -z -- '*.cpp' '*.h')
else
    while IFS= read -r -d '' file; do
        files+=("${file#./}")
    done < <(find . \( -path './build*' -o -name node_modules -o -name .git \) -prune -o \
        -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
fi
if ((${#files[@]} == 0)); then
    echo "check_format: no C++ files under $root" >&2
    exit 2
fi

# One run over all files; its warnings name each off-format file at each place.
report=$(printf '%s\0' "${files[@]}" |
    xargs -0 "$clang_format" --style=file --dry-run --Werror 2>&1)
status=$?
offending=$(grep -oE '^[^:]+:[0-9]+:[0-9]+: (error|warning)' <<<"$report" | cut -d: -f1 | sort -u)
if [[ -n "$offending" ]]; then
    echo "off-format files (fix with: clang-format -i FILE):"
    sed 's/^/  /' <<<"$offending"
    exit 1
fi
if ((status != 0)); then
    echo "$report" >&2
    echo "check_format: $clang_format failed" >&2
    exit 2
fi
echo "check_format: ${#files[@]} files formatted as .clang-format says ($("$clang_format" --version))"
