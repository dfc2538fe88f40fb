#!/usr/bin/env bash
# Installs the built project into a folder of its own, builds the example host
# from that installed package alone and runs it headless on its sample page.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${BUILD_DIR:-$root/build}")"
prefix="$build/package-check/prefix"
example="$build/package-check/helpviewer"
rm -rf "$build/package-check"
cmake --install "$build" --prefix "$prefix" >/dev/null
cmake -S "$root/examples/helpviewer" -B "$example" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$example" -j "${JOBS:-$(nproc)}"
QT_QPA_PLATFORM=offscreen "$example/scrivet-help" "$root/examples/helpviewer/welcome.txt" \
  --screenshot "$build/package-check/helpviewer.png"
