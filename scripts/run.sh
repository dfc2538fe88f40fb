#!/usr/bin/env bash
# Builds the project and starts the demonstration program. Without a display
# it runs headless and writes a screenshot (also asked for by --screenshot FILE).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh -DSCRIVET_BUILD_TESTS=OFF -DSCRIVET_BUILD_BENCH=OFF
build="${BUILD_DIR:-build}"
exec "$build/demo/scrivet_demo" "$@"
