# Sourced by the tests that run a real screen reader, with their own
# arguments: Orca on a session bus of its own, speaking to speech-dispatcher's
# dummy output, its speech in the debug log $speech. Runs of these tests on one
# machine take turns, and a screen reader already running (somebody's own) is
# left alone: both end the test with success and say why. Leaves orca_pid,
# a11y_launcher and home (a folder of the run's own, gone at the end); the
# caller adds its program's id to cleanup_pids to have it ended too.
here="$(cd "$(dirname "$0")" && pwd)"
name="$(basename "$0" .sh)"
if ! command -v orca >/dev/null || ! command -v speech-dispatcher >/dev/null; then
  echo "$name: orca or speech-dispatcher is not installed (scripts/install-deps.sh installs both); skipped"
  exit 0
fi
if [ -z "${SCRIVET_ORCA_LOCKED:-}" ]; then
  SCRIVET_ORCA_LOCKED=1 exec flock "${TMPDIR:-/tmp}/scrivet-orca-$(id -u).lock" bash "$0" "$@"
fi
if pgrep -u "$(id -u)" -x orca >/dev/null; then
  echo "$name: another Orca is running for this user; skipped"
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
cleanup_pids=""
# Orca is gone before the lock is let go, so the next run finds none.
trap 'kill "$a11y_launcher" ${orca_pid:-} $cleanup_pids 2>/dev/null || true; wait ${orca_pid:-} 2>/dev/null || true; rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf 'AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n' >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
speech="$home/orca.log"
orca --debug-file="$speech" >"$home/orca.out" 2>&1 &
orca_pid=$!
