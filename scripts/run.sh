#!/usr/bin/env bash
# Builds and starts the demonstration program. Without a display it runs
# headless and writes a screenshot (also asked for by --screenshot FILE); paths
# are taken from the folder the command was run in.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${BUILD_DIR:-$root/build}")"
BUILD_DIR="$build" bash "$root/scripts/build.sh" scrivet_demo
exec "$build/demo/scrivet_demo" "$@"
