#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice, a plain build
# and one with AddressSanitizer and UndefinedBehaviorSanitizer, runs clang-tidy
# over src/ and each fuzz target for a bounded time.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh" --test

export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

# ctest runs each test program as one test; this names the cases inside that
# gtest skipped (a fault this machine cannot make, say).
skipped_cases() {
  local list
  list="$(awk '/^[0-9]+\/[0-9]+ Test: / { program = $3 }
       /^\[  SKIPPED \] [A-Za-z_]/ && !/ ms\)$/ { sub(/^\[  SKIPPED \] /, ""); print "  " program ": " $0 }' \
    "$1/Testing/Temporary/LastTest.log" | sort -u)"
  [ -z "$list" ] || printf 'skipped cases:\n%s\n' "$list"
}

echo "== plain build"
"$root/scripts/build.sh" "$root/build" -DBUILD_TESTING=ON
ctest --test-dir "$root/build" --output-on-failure -j "$jobs"
skipped_cases "$root/build"

echo "== clang-tidy over src/"
run-clang-tidy -p "$root/build" -quiet "$root/src/" >"$root/build/clang-tidy.log" 2>&1 \
  || { grep -E "(warning|error):" "$root/build/clang-tidy.log"; exit 1; }

echo "== sanitized build (ASan + UBSan)"
"$root/scripts/build.sh" "$root/build-sanitize" -DBUILD_TESTING=ON -DCORVALEN_SANITIZE=ON -DCORVALEN_BENCH=OFF
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs"
skipped_cases "$root/build-sanitize"

echo "== fuzz targets, ${CORVALEN_FUZZ_SECONDS:-30} s each"
"$root/scripts/fuzz.sh" "${CORVALEN_FUZZ_SECONDS:-30}"
