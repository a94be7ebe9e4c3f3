#!/usr/bin/env bash
# build.sh DIR BUILD_TYPE [cmake options...]: configures DIR and builds
# everything in it, with Ninja where it is installed. The build type says the
# purpose: RelWithDebInfo for the program and the benchmarks, Debug for the
# test builds, which need no optimiser.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$1"
type="$2"
shift 2

generator="Unix Makefiles"
if command -v ninja >/dev/null 2>&1; then
  generator="Ninja"
fi
# A folder configured for another generator cannot switch; start it afresh.
if [ -f "$dir/CMakeCache.txt" ] && ! grep -qx "CMAKE_GENERATOR:INTERNAL=$generator" "$dir/CMakeCache.txt"; then
  echo "build: $dir was configured for another generator; configuring it afresh"
  rm -rf "$dir"
fi
cmake -S "$root" -B "$dir" -G "$generator" -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
cmake --build "$dir" -j "$(nproc)"
