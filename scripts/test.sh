#!/usr/bin/env bash
# Builds the project and runs every test; no display needed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
build="${BUILD_DIR:-build}"
ctest --test-dir "$build" -j "$(nproc)" --output-on-failure --timeout 120
bash scripts/xserver-tests.sh
