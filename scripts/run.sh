#!/usr/bin/env bash
# Builds the project and starts the program. Without a display it renders
# offscreen and writes a screenshot instead of opening a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh -DSCRIVET_BUILD_TESTS=OFF -DSCRIVET_BUILD_BENCH=OFF
build="${BUILD_DIR:-build}"
exec "$build/demo/scrivet_viewer" "$@"
