#!/usr/bin/env bash
# Builds the project and runs the benchmarks side by side; prints the ratio table last.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh -DSCRIVET_BUILD_TESTS=OFF -DSCRIVET_BUILD_BENCH=ON
build="${BUILD_DIR:-build}"
exec "$build/bench/scrivet_bench" "$@"
