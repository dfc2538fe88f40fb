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
bash "$root/scripts/with-xvfb.sh" timeout 180 "$build/tests/scrivet_xserver_tests"
# The demo read and pressed by a real accessibility client.
bash "$root/scripts/with-xvfb.sh" timeout 180 bash "$root/tests/xserver/accessibility.sh" "$build/demo/scrivet_demo"
# The demo's page read line by line by a real screen reader in caret browsing.
bash "$root/scripts/with-xvfb.sh" timeout 180 bash "$root/tests/xserver/orca_reads_page.sh" "$build/demo/scrivet_demo"
# The help viewer read, jumped through and listened to the same way.
bash "$root/scripts/with-xvfb.sh" timeout 180 bash "$root/tests/xserver/help_accessibility.sh" "$build/examples/helpviewer/scrivet-help"
# The help viewer heard through the same screen reader: a link, a find's count, the contents tree.
bash "$root/scripts/with-xvfb.sh" timeout 240 bash "$root/tests/xserver/orca_reads_help.sh" "$build/examples/helpviewer/scrivet-help"
