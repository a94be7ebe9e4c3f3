#!/usr/bin/env bash
# Builds the libFuzzer targets in fuzz/ with clang and runs each, one after the
# other, for a bounded time: scripts/fuzz.sh [seconds-per-target] (default 30).
# Each target starts from a temporary copy of its seeds in fuzz/corpus/<name>/,
# so nothing is written into the repository. Fails on any crash, broken
# promise, leak, timeout or memory blow-up; the input that did it is kept in
# build-fuzz/artifacts/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-30}"
build="$root/build-fuzz"

CXX=clang++ cmake -S "$root" -B "$build" -DCORVALEN_FUZZ=ON -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
artifacts="$build/artifacts"
mkdir -p "$artifacts"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

failed=()
summary=()
for seeds in "$root"/fuzz/corpus/*/; do
    name="$(basename "$seeds")"
    target="$build/fuzz/fuzz_$name"
    echo "== fuzz_$name for ${seconds} s"
    corpus="$work/$name"
    mkdir -p "$corpus"
    cp "$seeds"/* "$corpus"/
    log="$work/$name.log"
    status=0
    "$target" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -detect_leaks=1 \
        -print_final_stats=1 -artifact_prefix="$artifacts/${name}-" >"$log" 2>&1 || status=$?
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
    if [ "$status" -ne 0 ]; then
        # The report: the broken promise or sanitizer message and the input kept.
        grep -E "broken promise|ERROR|SUMMARY|Test unit written|artifact|timeout" "$log" | head -n 20 || true
        tail -n 40 "$log"
        failed+=("fuzz_$name")
        summary+=("fuzz_$name: FAILED (exit $status) after ${runs:-?} executions")
    else
        summary+=("fuzz_$name: ${runs:-?} executions in ${seconds} s")
    fi
done

echo "== fuzz summary"
printf '%s\n' "${summary[@]}"
if [ "${#failed[@]}" -ne 0 ]; then
    echo "fuzzing failed: ${failed[*]} (inputs in $artifacts)" >&2
    exit 1
fi
