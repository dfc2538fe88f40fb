#!/usr/bin/env bash
# The help viewer read by a real accessibility client: a session bus of its own
# with the accessibility bus on it, the viewer started on its own viewer.txt
# with its bridge on, and a script that reads, jumps and listens through AT-SPI.
# Needs DISPLAY.
#   bash tests/xserver/help_accessibility.sh VIEWER_EXECUTABLE
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
viewer="$(realpath "$1")"
if [ -z "${SCRIVET_A11Y_SESSION:-}" ]; then
  status=0
  SCRIVET_A11Y_SESSION=1 dbus-run-session -- bash "$0" "$@" 2> >(grep -v '^dbus-daemon' >&2) || status=$?
  exit "$status"
fi
# shellcheck source=a11y_bus.sh
. "$here/a11y_bus.sh"
log="$(mktemp)"
workdir="$(mktemp -d)"
trap 'kill "$a11y_launcher" 2>/dev/null || true; [ -n "${viewer_pid:-}" ] && kill "$viewer_pid" 2>/dev/null || true; rm -rf "$log" "$workdir"' EXIT
pages="$(dirname "$viewer")/pages"
(cd "$workdir" && exec env XDG_CONFIG_HOME="$workdir/config" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$viewer" "$pages/viewer.txt" >"$log" 2>&1) &
viewer_pid=$!
status=0
timeout 60 /usr/bin/python3 "$here/read_help_viewer.py" "$viewer_pid" || status=$?
[ "$status" -eq 0 ] || cat "$log" >&2
exit "$status"
