#!/usr/bin/env bash
# Runs the command given with an X display: the one in DISPLAY, or a virtual
# one (Xvfb) started for the command and stopped after it.
#   bash scripts/with-xvfb.sh COMMAND [ARG...]
set -euo pipefail
if [ -n "${DISPLAY:-}" ]; then
  exec "$@"
fi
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
DISPLAY=":$(head -n 1 "$number_file")" "$@"
