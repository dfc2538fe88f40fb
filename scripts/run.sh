#!/usr/bin/env bash
# Builds and starts the demonstration program. Without a display it runs
# headless and writes a screenshot (also asked for by --screenshot FILE); paths
# are taken from the folder the command was run in.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${BUILD_DIR:-$root/build}")"
BUILD_DIR="$build" bash "$root/scripts/build.sh" scrivet_demo
# The program runs beside its glyph bitmaps, which the page's icons look up by
# name in the current folder; a screenshot's path stays the caller's.
args=()
while (($#)); do
  if [ "$1" = --screenshot ] && (($# > 1)); then
    args+=("$1" "$(realpath -m "$2")")
    shift 2
  else
    args+=("$1")
    shift
  fi
done
cd "$build/demo"
exec ./scrivet_demo "${args[@]}"
