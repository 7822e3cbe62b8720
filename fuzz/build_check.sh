#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's libFuzzer build, checked: configures BUILD_DIR with clang-14 exactly as the
# README says, builds each fuzz target and runs each one built once over every file of its
# seed corpus (fuzz/corpus/TARGET). Fails naming every target that did not build or run.
# The CTest test FuzzBuild.Clang.
#
#   fuzz/build_check.sh SOURCE_DIR BUILD_DIR TARGET...
#
# FUZZ_BUILD_JOBS sets the build's parallel jobs (default: the number of processors).
set -euo pipefail
source=${1:?usage: fuzz/build_check.sh SOURCE_DIR BUILD_DIR TARGET...}
build=${2:?usage: fuzz/build_check.sh SOURCE_DIR BUILD_DIR TARGET...}
shift 2
jobs=${FUZZ_BUILD_JOBS:-$(nproc)}

CC=clang-14 CXX=clang++-14 cmake -S "$source" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLYRENTIS_FUZZ=ON -DLYRENTIS_TESTS=OFF

failed=()
for target in "$@"; do
    echo "== building $target"
    if ! cmake --build "$build" -j "$jobs" --target "$target"; then
        failed+=("$target (build)")
        continue
    fi
    # Files given by name are each run once, never fuzzed, and the corpus is left as it is.
    seeds=("$source/fuzz/corpus/$target"/*)
    echo "== running $target over ${#seeds[@]} seeds"
    if ! "$build/fuzz/$target" "${seeds[@]}"; then
        failed+=("$target (run)")
    fi
done

if ((${#failed[@]})); then
    printf 'FAILED: %s\n' "${failed[@]}" >&2
    exit 1
fi
echo "all $# fuzz targets built and ran over their seeds"
