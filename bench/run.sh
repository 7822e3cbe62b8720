#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark built in the given build folder.
set -euo pipefail
build=${1:-build/release}
for exe in "$build"/bench/bench_*; do
    [[ -x "$exe" ]] || continue
    echo "== $(basename "$exe")"
    "$exe"
done
