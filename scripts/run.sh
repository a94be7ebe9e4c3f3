#!/usr/bin/env bash
# Installs what is missing, builds Corvalen and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build" RelWithDebInfo -DBUILD_TESTING=OFF -DCORVALEN_BENCH=OFF
exec "$root/build/src/app/Corvalen" "$@"
