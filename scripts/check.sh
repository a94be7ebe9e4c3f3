#!/usr/bin/env bash
# The quick loop for day-to-day work: builds the plain test build
# (build-tests/) and runs its tests, or only those whose names match the
# given regular expression: scripts/check.sh test_main_window.
# The full command, scripts/test.sh, is what CI runs.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh" --test >/dev/null
CXX=clang++ "$root/scripts/build.sh" "$root/build-tests" Debug -DBUILD_TESTING=ON
filter=()
if [ $# -gt 0 ]; then
  filter=(-R "$1")
fi
QT_QPA_PLATFORM=offscreen ctest --test-dir "$root/build-tests" --output-on-failure -j "$(nproc)" "${filter[@]}"
