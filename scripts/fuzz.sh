#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, with address and undefined-behaviour sanitizers) in
# build-fuzz/ and runs one target for a number of minutes. Seeds: the target's own corpus in
# fuzz/corpus/<target> and, when present, the shared samples beside the repository (GML samples
# for gml, the RTF corpus for rtf and richtext). New inputs go to build-fuzz/corpus-<target>, findings
# (crash-*, leak-*, timeout-*) to build-fuzz/findings-<target>; the shared folders are only read.
# Usage: scripts/fuzz.sh gml|rtf|richtext|ini|version [minutes]
# FUZZ_TIMEOUT (seconds, default 30) is libFuzzer's limit for one input; raise it when the machine
# is busy with other work, or a starved process is reported as a slow input.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
target="${1:?usage: scripts/fuzz.sh gml|rtf|richtext|ini|version [minutes]}"
minutes="${2:-60}"
shared="${KARTOLIST_SHARED:-$root/../shared}"
"$root/scripts/deps.sh" libclang-rt-14-dev
build="$root/build-fuzz"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DKARTOLIST_FUZZ=ON >/dev/null
cmake --build "$build" --target "fuzz_$target"

seeds=("$root/fuzz/corpus/$target")
case "$target" in
gml) [ -d "$shared/gml-samples" ] && seeds+=("$shared/gml-samples") ;;
rtf | richtext) [ -d "$shared/rtf-corpus" ] && seeds+=("$shared/rtf-corpus") ;;
esac
work="$build/corpus-$target"
findings="$build/findings-$target"
mkdir -p "$work" "$findings"
echo "fuzz_$target for $minutes min; seeds: ${seeds[*]}"
# libFuzzer reads every folder given and writes new inputs into the first one only.
"$build/fuzz/fuzz_$target" "$work" "${seeds[@]}" \
    -max_total_time=$((minutes * 60)) -max_len=1048576 -rss_limit_mb=4096 -timeout="${FUZZ_TIMEOUT:-30}" \
    -artifact_prefix="$findings/" -print_final_stats=1
