#!/usr/bin/env bash
# Builds the libFuzzer targets in fuzz/ with clang and runs each for a bounded
# time: scripts/fuzz.sh [seconds-per-target] (default 30). Targets run side by
# side, one per core (CORVALEN_FUZZ_JOBS sets how many at once), so each still
# gets its whole time on a core of its own.
# Each target starts from a temporary copy of its seeds in fuzz/corpus/<name>/,
# so nothing is written into the repository. Fails on any crash, broken
# promise, leak, timeout or memory blow-up; the input that did it is kept in
# build-fuzz/artifacts/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-30}"
jobs="${CORVALEN_FUZZ_JOBS:-$(nproc)}"
build="$root/build-fuzz"

CXX=clang++ cmake -S "$root" -B "$build" -DCORVALEN_FUZZ=ON -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)"

work="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
artifacts="$build/artifacts"
mkdir -p "$artifacts"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# fuzz_one NAME: runs fuzz_NAME on a copy of its seeds; its output goes to
# NAME.log and its exit status to NAME.status.
fuzz_one() {
    local name="$1" corpus="$work/$1" status=0
    mkdir -p "$corpus"
    cp "$root/fuzz/corpus/$name"/* "$corpus"/
    "$build/fuzz/fuzz_$name" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -detect_leaks=1 \
        -print_final_stats=1 -artifact_prefix="$artifacts/${name}-" >"$work/$name.log" 2>&1 || status=$?
    echo "$status" >"$work/$name.status"
}

names=()
for seeds in "$root"/fuzz/corpus/*/; do
    names+=("$(basename "$seeds")")
done

running=0
for name in "${names[@]}"; do
    if [ "$running" -ge "$jobs" ]; then
        wait -n || true
        running=$((running - 1))
    fi
    echo "== fuzz_$name for ${seconds} s"
    fuzz_one "$name" &
    running=$((running + 1))
done
wait

failed=()
summary=()
for name in "${names[@]}"; do
    log="$work/$name.log"
    status="$(cat "$work/$name.status" 2>/dev/null || echo "not run")"
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" 2>/dev/null | tail -n 1 || true)"
    if [ "$status" != 0 ]; then
        # The report: the broken promise or sanitizer message and the input kept.
        echo "== fuzz_$name failed"
        grep -E "broken promise|ERROR|SUMMARY|Test unit written|artifact|timeout" "$log" | head -n 20 || true
        tail -n 40 "$log" || true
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
