#!/usr/bin/env bash
# Builds and runs the benchmarks side by side; prints the ratio table last.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${BUILD_DIR:-$root/build}")"
BUILD_DIR="$build" bash "$root/scripts/build.sh" scrivet_bench
exec "$build/bench/scrivet_bench" "$@"
