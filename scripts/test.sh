#!/usr/bin/env bash
# Builds the project and runs every test; no display needed. Fails when no test ran.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${BUILD_DIR:-$root/build}")"
BUILD_DIR="$build" bash "$root/scripts/build.sh"
ctest --test-dir "$build" -j "${JOBS:-$(nproc)}" --output-on-failure --timeout 120 --no-tests=error
BUILD_DIR="$build" bash "$root/scripts/xserver-tests.sh"
