#!/usr/bin/env bash
# The help viewer heard through a real screen reader: Orca (see
# orca_session.sh) speaks a link Tab reaches, the count a find gives, and the
# contents tree F9 shows; its speech log is checked. Needs DISPLAY; without
# orca installed it says so and passes.
#   bash tests/xserver/orca_reads_help.sh VIEWER_EXECUTABLE
set -euo pipefail
# shellcheck source=orca_session.sh
. "$(cd "$(dirname "$0")" && pwd)/orca_session.sh"
viewer="$(realpath "$1")"
pages="$(dirname "$viewer")/pages"
(cd "$home" && exec env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$viewer" "$pages/viewer.txt" >"$home/viewer.out" 2>&1) &
viewer_pid=$!
cleanup_pids="$viewer_pid"
status=0
timeout 150 /usr/bin/python3 "$here/orca_help.py" "$speech" "$orca_pid" "$viewer_pid" || status=$?
if [ "$status" -ne 0 ]; then
  grep "SPEECH OUTPUT" "$speech" >&2 || cat "$home/orca.out" >&2
fi
exit "$status"
