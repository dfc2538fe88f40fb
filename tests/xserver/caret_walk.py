"""The demo's page as a screen reader in browse mode walks it, over AT-SPI.

Called by read_demo_page.py once the page is built and the box has the focus:
the rule stands in the text as the object character at its place, the caret
offset is real (set through the interface, then moved by the Down key through
the X server), every move is heard as a caret-moved event, lines are the rows
on the screen, and a run tells its font. It prints what Qt's bridge carries of
the interfaces a document's reader asks for.
"""
import subprocess

import pyatspi
from gi.repository import GLib

from atspi_tools import listen

OBJECT = "\ufffc"


def caret_moves(heard):
    return [event.detail1 for event in heard if event.type.startswith("object:text-caret-moved")]


def carried(query):
    """Whether the bridge answers the call; it refuses what it does not carry."""
    try:
        query()
        return "yes"
    except (NotImplementedError, GLib.GError) as error:
        return "no (%s)" % type(error).__name__


def walk(box, page, fail):
    text = box.queryText()
    lines = page.split("\n")
    if len(lines) < 3 or lines[1] != OBJECT:
        fail("the rule is not the object character on its own line: %r" % page)
    rule = box.getChildAtIndex(0)
    print("bridge carries: hypertext %s, hyperlink %s, scroll-substring %s" % (
        carried(box.queryHypertext), carried(rule.queryHyperlink),
        carried(lambda: text.scrollSubstringTo(0, 1, pyatspi.SCROLL_ANYWHERE))))

    start = page.index("Don't")
    heard = listen(["object:text-caret-moved"], lambda: text.setCaretOffset(start))
    if text.caretOffset != start:
        fail("setCaretOffset(%d) left the caret at %d" % (start, text.caretOffset))
    if start not in caret_moves(heard):
        fail("no caret move to %d heard, only %s" % (start, caret_moves(heard)))

    def down():
        subprocess.run(["xdotool", "key", "Down"], check=True)

    # Down goes by the rows on the screen: the long last line wraps, so two
    # presses stay within it.
    read = []
    for _ in range(2):
        before = text.caretOffset
        heard = listen(["object:text-caret-moved"], down)
        offset = text.caretOffset
        if offset <= before:
            fail("Down left the caret at %d (from %d)" % (offset, before))
        if offset not in caret_moves(heard):
            fail("no caret move to %d heard, only %s" % (offset, caret_moves(heard)))
        line, first, last = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
        read.append(line)
    if not read[0].startswith("Version") or read[1].startswith("Version") or "\n" in read[0]:
        fail("Down read %r, not the rows of the wrapped line" % read)
    print("Down reads:", " / ".join(line.strip() for line in read))

    attributes = dict(pair.split(":", 1) for pair in text.getAttributeRun(text.caretOffset, False)[0])
    if "family-name" not in attributes or "size" not in attributes:
        fail("the run's attributes are %s" % attributes)
    print("attributes:", ", ".join("%s=%s" % kv for kv in sorted(attributes.items())))
