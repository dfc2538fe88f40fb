"""A screen reader's walk through the demonstration program, over AT-SPI.

Presses "Set text to Scrivet" through its accessible action, waits to hear that
the page's text changed, reads the page from the box's text interface and its
one item (the rule), checks a word's rectangle lies on the box, selects the
word by a right press through the X server and hears and reads it as the
selection, walks it with the caret (caret_walk.py), and presses "Close" the
same way.
Exits 0 when every step holds.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

import caret_walk
from atspi_tools import application, find, wait_for


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail("%s has no Press action, only %s" % (node.name, names))
    action.doAction(names.index("Press"))


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def main():
    app = wait_for(lambda: application(sys.argv[1] if len(sys.argv) > 1 else "scrivet_demo"))
    if app is None:
        fail("the demo is not on the accessibility bus")
    button = wait_for(lambda: find(app, lambda n: n.name == "Set text to Scrivet" and n.getRole() == pyatspi.ROLE_PUSH_BUTTON))
    box = wait_for(lambda: find(app, lambda n: n.name == "Scrivet page"))
    if button is None or box is None:
        fail("no button or no box named 'Scrivet page'")
    if box.getRole() != pyatspi.ROLE_DOCUMENT_FRAME:
        fail("the box's role is %s" % box.getRoleName())

    heard = []

    def listener(event):
        if event.source == box:
            heard.append(event.type)

    pyatspi.Registry.registerEventListener(listener, "object:text-changed")
    press(button)

    def stop():
        pyatspi.Registry.stop()
        return False

    GLib.timeout_add(1500, stop)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(listener, "object:text-changed")
    if not any(kind.startswith("object:text-changed") for kind in heard):
        fail("no text change heard from the box")

    page = wait_for(lambda: "Don't be afraid to experiment !" in text_of(box) and text_of(box))
    if not page:
        fail("the box reads %r" % text_of(box))
    print("The box reads:", page.replace("\n", " / "))
    children = [box.getChildAtIndex(i) for i in range(box.childCount)]
    if [child.getRole() for child in children] != [pyatspi.ROLE_SEPARATOR]:
        fail("the box's children are %s, not the page's one rule" % [child.getRoleName() for child in children])
    text = box.queryText()
    start = page.index("afraid")
    x, y, width, height = text.getCharacterExtents(start, pyatspi.DESKTOP_COORDS)
    bx, by, bwidth, bheight = box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    if not (width > 0 and height > 0 and bx <= x < bx + bwidth and by <= y < by + bheight):
        fail("the word's rectangle %s is not on the box %s" % ((x, y, width, height), (bx, by, bwidth, bheight)))
    if text.getOffsetAtPoint(x + width // 2, y + height // 2, pyatspi.DESKTOP_COORDS) != start:
        fail("the point of the word's first letter names another offset")
    word = text.getTextAtOffset(start + 1, pyatspi.TEXT_BOUNDARY_WORD_START)
    if "afraid" not in word[0]:
        fail("the word at the offset is %r" % (word,))

    # A right press on the word, through the X server, selects it (a left
    # click selects only while held): the reader hears of it and finds it as
    # the text's selection.
    heard.clear()
    pyatspi.Registry.registerEventListener(listener, "object:text-selection-changed")
    subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2), "click", "3"], check=True)
    GLib.timeout_add(1500, stop)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(listener, "object:text-selection-changed")
    if not heard:
        fail("no selection change heard from the box")
    if text.getNSelections() != 1:
        fail("the box has %d selections" % text.getNSelections())
    first, last = text.getSelection(0)
    if text.getText(first, last) != "afraid":
        fail("the selection reads %r" % text.getText(first, last))
    print("selected:", text.getText(first, last))

    caret_walk.walk(box, page, fail)

    close = find(app, lambda n: n.name == "Close" and n.getRole() == pyatspi.ROLE_PUSH_BUTTON)
    if close is None:
        fail("no Close button")
    press(close)
    print("pressed Close")


main()
