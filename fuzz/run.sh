#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one libFuzzer target from its seed corpus for a while, on one core.
#
#   fuzz/run.sh TARGET [SECONDS] [BUILD_DIR]    (defaults: 600, build/fuzz)
#
# BUILD_DIR is configured with clang and -DLYRENTIS_FUZZ=ON (see the README). New inputs
# go to BUILD_DIR/fuzz-work/TARGET/corpus, so the seeds in fuzz/corpus stay as they are;
# an input that fails is written there as crash-* and libFuzzer's log to fuzz-0.log.
set -euo pipefail
target=${1:?usage: fuzz/run.sh TARGET [SECONDS] [BUILD_DIR]}
seconds=${2:-600}
build=${3:-build/fuzz}
root=$(cd "$(dirname "$0")/.." && pwd)
exe=$(realpath "$build/fuzz/$target")
seeds="$root/fuzz/corpus/$target"
[[ -x "$exe" ]] || { echo "no $exe: build the $target target first" >&2; exit 1; }

work="$build/fuzz-work/$target"
mkdir -p "$work/corpus"
cd "$work"
# The request reader needs room for heads past their 8 KiB limit.
max_len=4096
[[ "$target" == fuzz_request_reader ]] && max_len=20000
status=0
"$exe" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
    -jobs=1 -workers=1 -print_final_stats=1 corpus "$seeds" || status=$?
tail -n 25 fuzz-0.log
exit "$status"
