#!/usr/bin/env bash
# Builds and runs the benchmarks side by side; prints the ratio table last.
# FLTK's help view, a peer measured beside the box, is a dependency of the
# benchmarks alone, so it is installed here; FLTK measures text through an X
# server, so without a display the run gets a virtual one.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${BUILD_DIR:-$root/build}")"
if ! dpkg-query -W -f='${Status}' libfltk1.3-dev 2>/dev/null | grep -q "install ok installed"; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq libfltk1.3-dev
fi
BUILD_DIR="$build" bash "$root/scripts/build.sh" scrivet_bench
exec bash "$root/scripts/with-xvfb.sh" "$build/bench/scrivet_bench" "$@"
