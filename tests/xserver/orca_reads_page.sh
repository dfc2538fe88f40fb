#!/usr/bin/env bash
# The demonstration program read by a real screen reader: Orca (see
# orca_session.sh) reads the demo's page line by line as Down moves the caret
# of caret browsing, and its speech log is checked. Needs DISPLAY; without orca installed it says so and passes.
#   bash tests/xserver/orca_reads_page.sh DEMO_EXECUTABLE
set -euo pipefail
# shellcheck source=orca_session.sh
. "$(cd "$(dirname "$0")" && pwd)/orca_session.sh"
demo="$1"
workdir="$home/demo"
mkdir -p "$workdir"
cp "$demo" "$workdir/scrivet_demo"
(cd "$workdir" && exec env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb ./scrivet_demo >"$home/demo.out" 2>&1) &
demo_pid=$!
cleanup_pids="$demo_pid"
status=0
timeout 90 /usr/bin/python3 "$here/orca_browse.py" "$speech" "$orca_pid" || status=$?
if [ "$status" -ne 0 ]; then
  grep "SPEECH OUTPUT" "$speech" >&2 || cat "$home/orca.out" >&2
fi
exit "$status"
