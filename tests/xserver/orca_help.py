"""Drives the help viewer under Orca with the keyboard and listens: Tab to the
page's first link, a find typed into the find bar, F9 and Down in the
contents. Each step waits for what Orca says to it, however long a loaded
machine makes Orca take, so the steps never run into each other.
    orca_help.py ORCA_DEBUG_LOG ORCA_PID VIEWER_PID
"""
import re
import subprocess
import sys
import time

import pyatspi

from atspi_tools import application_of, find, wait_for
from orca_tools import fail, spoken, stop

LOG, ORCA, VIEWER = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])


def said_after(start, pattern, seconds=30):
    """What Orca said after the first `start` utterances that matches, once it does."""
    def probe():
        for line in spoken(LOG)[start:]:
            if re.search(pattern, line):
                return line
        return None
    return wait_for(probe, seconds)


def quiet(settle=1.0, seconds=15):
    """Once Orca has said nothing new for `settle` seconds: a key sent while it
    still takes in the last focus change can reach the viewer before Orca
    listens for what the key changes."""
    deadline = time.monotonic() + seconds
    heard = len(spoken(LOG))
    since = time.monotonic()
    while time.monotonic() < deadline:
        time.sleep(0.1)
        now = len(spoken(LOG))
        if now != heard:
            heard, since = now, time.monotonic()
        elif time.monotonic() - since >= settle:
            return


def step(keys, pattern, what):
    quiet()
    start = len(spoken(LOG))
    subprocess.run(["xdotool"] + keys, check=True)
    heard = said_after(start, pattern)
    if heard is None:
        fail("Orca did not say %s; it said %s" % (what, spoken(LOG)[start:]))
    print("%s: %r" % (what, heard))


def main():
    if said_after(0, r"^Screen reader on", 60) is None:
        fail("Orca did not start")
    app = wait_for(lambda: application_of(VIEWER), 30)
    frame = app and wait_for(lambda: find(app, lambda n: n.getRole() == pyatspi.ROLE_FRAME and n.name == "viewer.txt"))
    if frame is None:
        fail("the viewer is not on the accessibility bus")
    window = wait_for(lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(VIEWER), "--name",
                                              "^viewer.txt$"], capture_output=True, text=True).stdout.split())
    # The window gets the keyboard as from the desktop's first click: on the
    # page, below its words' right end, where no link is.
    start = len(spoken(LOG))
    subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], check=True)
    page = find(frame, lambda n: n.getRole() == pyatspi.ROLE_DOCUMENT_FRAME and n.getState().contains(pyatspi.STATE_SHOWING))
    x, y, width, height = page.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(x + width - 30), str(y + height - 8), "click", "1"], check=True)
    if said_after(start, r"document frame") is None:
        fail("Orca did not read the page on its focus: %s" % spoken(LOG)[start:])

    step(["key", "Tab"], r"^index\.txt link", "the first link")
    step(["key", "ctrl+f", "type", "--delay", "80", "page"], r"\b1 of \d+", "the count the find gave")
    step(["key", "Escape", "F9"], r"^Contents tree", "the contents tree")
    step(["key", "Down"], r"level 2", "a section's level in the tree")
    stop(ORCA)


main()
