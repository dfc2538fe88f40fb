"""What the Orca scripts of these tests share: keys through the X server,
Orca's speech read from its debug log, and ending Orca."""
import os
import re
import signal
import subprocess
import sys
import time

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{")


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def key(name, pause=1.5):
    subprocess.run(["xdotool", "key", name], check=True)
    time.sleep(pause)


def spoken(log):
    """What Orca said, in order: its debug log's speech lines (none before
    Orca has begun the log)."""
    if not os.path.exists(log):
        return []
    with open(log, encoding="utf-8", errors="replace") as f:
        return [m.group(1).strip() for m in map(SPEECH.search, f) if m]


def stop(pid):
    """Ends Orca, which writes out the rest of its log as it goes."""
    try:
        os.kill(pid, signal.SIGTERM)
    except ProcessLookupError:
        fail("Orca ended before the page was read")
    for _ in range(100):
        try:
            os.kill(pid, 0)
        except ProcessLookupError:
            return
        time.sleep(0.1)
