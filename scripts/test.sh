#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice, a plain build
# and one with AddressSanitizer and UndefinedBehaviorSanitizer, runs clang-tidy
# over src/ and each fuzz target for a bounded time. Both test builds are
# unoptimised Debug builds with clang: the tests need no optimiser. The program
# itself (scripts/run.sh) and the benchmarks stay optimised g++ builds.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh" --test

export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"
# clang compiles the tests about twice as fast as g++ at -O0 and reads its
# precompiled headers lazily, where g++ loads all of them for every file.
export CXX=clang++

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
"$root/scripts/build.sh" "$root/build-tests" Debug -DBUILD_TESTING=ON
ctest --test-dir "$root/build-tests" --output-on-failure -j "$jobs"
skipped_cases "$root/build-tests"

# clang-tidy gets a compilation database of its own, configured without
# precompiled headers, which would hide a missing include (configuring builds
# nothing).
echo "== clang-tidy over src/"
tidy="$root/build-tidy"
cmake -S "$root" -B "$tidy" -G "$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$root/build-tests/CMakeCache.txt")" \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON -DBUILD_TESTING=OFF -DCORVALEN_BENCH=OFF >/dev/null
run-clang-tidy -p "$tidy" -quiet "$root/src/" >"$tidy/clang-tidy.log" 2>&1 \
  || { grep -E "(warning|error):" "$tidy/clang-tidy.log"; exit 1; }

echo "== sanitized build (ASan + UBSan)"
"$root/scripts/build.sh" "$root/build-sanitize" Debug -DBUILD_TESTING=ON -DCORVALEN_SANITIZE=ON -DCORVALEN_BENCH=OFF
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs"
skipped_cases "$root/build-sanitize"

echo "== fuzz targets, ${CORVALEN_FUZZ_SECONDS:-30} s each"
"$root/scripts/fuzz.sh" "${CORVALEN_FUZZ_SECONDS:-30}"
