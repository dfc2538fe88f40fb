#!/usr/bin/env bash
# The demonstration program read by a real accessibility client: a session bus
# of its own with the accessibility bus on it, the demo started with its bridge
# on, and a script that reads and presses through AT-SPI alone. Needs DISPLAY.
#   bash tests/xserver/accessibility.sh DEMO_EXECUTABLE
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
demo="$1"
if [ -z "${SCRIVET_A11Y_SESSION:-}" ]; then
  # The bus daemons' chatter about their limits says nothing about the test.
  status=0
  SCRIVET_A11Y_SESSION=1 dbus-run-session -- bash "$0" "$@" 2> >(grep -v '^dbus-daemon' >&2) || status=$?
  exit "$status"
fi
# shellcheck source=a11y_bus.sh
. "$here/a11y_bus.sh"
log="$(mktemp)"
trap 'kill "$a11y_launcher" 2>/dev/null || true; [ -n "${demo_pid:-}" ] && kill "$demo_pid" 2>/dev/null || true; rm -f "$log"' EXIT
# The demo reads its settings beside itself: a copy of its own keeps the build's clean.
workdir="$(mktemp -d)"
cp "$demo" "$workdir/scrivet_demo"
cp "$(dirname "$demo")/sound" "$(dirname "$demo")/hidden" "$workdir/" 2>/dev/null || true
(cd "$workdir" && exec env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb ./scrivet_demo >"$log" 2>&1) &
demo_pid=$!
status=0
timeout 60 /usr/bin/python3 "$here/read_demo_page.py" scrivet_demo || status=$?
# Close ends the program by itself.
for _ in $(seq 50); do
  kill -0 "$demo_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$demo_pid" 2>/dev/null; then
  echo "FAIL: the demo did not end after Close" >&2
  status=1
fi
demo_pid=
rm -rf "$workdir"
[ "$status" -eq 0 ] || cat "$log" >&2
exit "$status"
