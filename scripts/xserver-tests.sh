#!/usr/bin/env bash
# Runs the demonstration program's end-to-end tests on a real X server, with
# input that goes through the server, then the demo read by a real
# accessibility client. Without a display it starts a virtual one (Xvfb) for
# the run and stops it afterwards. Screenshots land in the build folder's
# artefacts.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${BUILD_DIR:-$root/build}")"
BUILD_DIR="$build" bash "$root/scripts/build.sh" scrivet_xserver_tests
if [ -z "${DISPLAY:-}" ]; then
  number_file="$(mktemp)"
  # -displayfd picks a free display number and writes it once the server is ready.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" 2>/dev/null &
  xvfb_pid=$!
  trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -f "$number_file"' EXIT
  for _ in $(seq 100); do
    [ -s "$number_file" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.1
  done
  [ -s "$number_file" ] || { echo "Xvfb did not report a display" >&2; exit 1; }
  export DISPLAY=":$(head -n 1 "$number_file")"
fi
timeout 180 "$build/tests/scrivet_xserver_tests"
# The demo read and pressed by a real accessibility client.
timeout 180 bash "$root/tests/xserver/accessibility.sh" "$build/demo/scrivet_demo"
