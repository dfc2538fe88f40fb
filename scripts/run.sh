#!/usr/bin/env bash
# Builds the project and starts the demonstration program. Without a display
# it runs headless and writes a screenshot (also asked for by --screenshot FILE),
# relative names taken from the build's demo folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh -DSCRIVET_BUILD_TESTS=OFF -DSCRIVET_BUILD_BENCH=OFF
build="${BUILD_DIR:-build}"
# Run beside the glyph bitmaps, whose names the icons look up as they are.
cd "$build/demo"
exec ./scrivet_demo "$@"
