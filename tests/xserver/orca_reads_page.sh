#!/usr/bin/env bash
# The demonstration program read by a real screen reader: Orca on a session bus
# of its own, speaking to speech-dispatcher's dummy output, reads the demo's
# page line by line as Down moves the caret of caret browsing, and its speech
# log is checked. Needs DISPLAY; without orca installed it says so and passes.
#   bash tests/xserver/orca_reads_page.sh DEMO_EXECUTABLE
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
demo="$1"
if ! command -v orca >/dev/null || ! command -v speech-dispatcher >/dev/null; then
  echo "orca_reads_page: orca or speech-dispatcher is not installed (scripts/install-deps.sh installs both); skipped"
  exit 0
fi
# Orca runs once per user: runs of this test on one machine take turns, and a
# screen reader already running (somebody's own) is left alone.
if [ -z "${SCRIVET_ORCA_LOCKED:-}" ]; then
  SCRIVET_ORCA_LOCKED=1 exec flock "${TMPDIR:-/tmp}/scrivet-orca-$(id -u).lock" bash "$0" "$@"
fi
if pgrep -u "$(id -u)" -x orca >/dev/null; then
  echo "orca_reads_page: another Orca is running for this user; skipped"
  exit 0
fi
if [ -z "${SCRIVET_ORCA_SESSION:-}" ]; then
  status=0
  SCRIVET_ORCA_SESSION=1 dbus-run-session -- bash "$0" "$@" 2> >(grep -v '^dbus-daemon' >&2) || status=$?
  exit "$status"
fi
# shellcheck source=a11y_bus.sh
. "$here/a11y_bus.sh"
# Orca and speech-dispatcher keep their settings and sockets in a home of their own.
home="$(mktemp -d)"
# Orca is gone before the lock is let go, so the next run finds none.
trap 'kill "$a11y_launcher" ${orca_pid:-} ${demo_pid:-} 2>/dev/null || true; wait ${orca_pid:-} 2>/dev/null || true; rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf 'AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n' >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
speech="$home/orca.log"
orca --debug-file="$speech" >"$home/orca.out" 2>&1 &
orca_pid=$!
workdir="$home/demo"
mkdir -p "$workdir"
cp "$demo" "$workdir/scrivet_demo"
(cd "$workdir" && exec env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb ./scrivet_demo >"$home/demo.out" 2>&1) &
demo_pid=$!
status=0
timeout 90 /usr/bin/python3 "$here/orca_browse.py" "$speech" "$orca_pid" || status=$?
if [ "$status" -ne 0 ]; then
  grep "SPEECH OUTPUT" "$speech" >&2 || cat "$home/orca.out" >&2
fi
exit "$status"
