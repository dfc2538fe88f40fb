"""Drives the demo under Orca: builds the page through AT-SPI, gives the box
the focus with a click through the X server, turns caret browsing on with F7,
goes to the page's start with Ctrl+Home, reads on with Down and back with
Up, then checks that Orca's speech log says each row of the page in turn.
    orca_browse.py ORCA_DEBUG_LOG ORCA_PID
"""
import subprocess
import sys
import time

import pyatspi

from atspi_tools import application, find, wait_for
from orca_tools import fail, key, spoken, stop

# The rows of the demo's page, as the box of the demo's size wraps them; the
# rule's row is its object character, which Orca's log writes as [OBJ].
ROWS = ["Put your text here.", "[OBJ]", "Don't be afraid to experiment !", "Version 2.0 of this component works with the"]


def main():
    app = wait_for(lambda: application("scrivet_demo"), 30)
    if app is None:
        fail("the demo is not on the accessibility bus")
    button = wait_for(lambda: find(app, lambda n: n.name == "Set text to Scrivet"))
    box = wait_for(lambda: find(app, lambda n: n.name == "Scrivet page"))
    if button is None or box is None:
        fail("no button or no box")
    button.queryAction().doAction(0)
    if not wait_for(lambda: "experiment" in box.queryText().getText(0, -1)):
        fail("the page was not built")
    # A click beside the words, in the box's lower right corner, gives it the focus.
    x, y, width, height = box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(x + width - 8), str(y + height - 8), "click", "1"], check=True)
    time.sleep(1.5)
    key("F7")
    key("ctrl+Home")
    for _ in range(3):
        key("Down")
    for _ in range(3):
        key("Up")
    stop(int(sys.argv[2]))
    said = spoken(sys.argv[1])
    # The last rows Orca said: each in turn, down from the first and back up.
    rows = [s for s in said if s in ROWS]
    if rows[-6:] != ROWS[1:] + ROWS[-2::-1]:
        fail("Orca said %s" % said)
    print("Orca read by Down and Up:", " / ".join(rows[-6:]))
    close = find(app, lambda n: n.name == "Close")
    if close is not None:
        close.queryAction().doAction(0)


main()
