"""A screen reader's walk through the help viewer, over AT-SPI.

Finds the window as a frame named by the page's title, its tool bar and its
named buttons with their tips, the status bar, and the find field named
"Find"; finds a link of the page as a link object with its target, jumps
through it and hears the title change; then finds a word with Ctrl+F and hears
the status bar tell "1 of N"; shows the contents with F9, reads them as a
tree and opens a page by Return; reads the index as a list that narrows as one
types. Exits 0 when every step holds.
    read_help_viewer.py PID
"""
import re
import subprocess
import sys

import pyatspi

from atspi_tools import application_of, listen, wait_for


def find_all(node, predicate, depth=0, found=None):
    found = [] if found is None else found
    if node is None or depth > 14:
        return found
    if predicate(node):
        found.append(node)
    for i in range(node.childCount):
        find_all(node.getChildAtIndex(i), predicate, depth + 1, found)
    return found


def find(node, predicate):
    found = find_all(node, predicate)
    return found[0] if found else None


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def main():
    pid = int(sys.argv[1])
    app = wait_for(lambda: application_of(pid))
    if app is None:
        fail("the viewer is not on the accessibility bus")
    frame = wait_for(lambda: find(app, lambda n: n.getRole() == pyatspi.ROLE_FRAME))
    if frame is None or frame.name != "viewer.txt":
        fail("no frame named viewer.txt: %r" % (frame and (frame.getRoleName(), frame.name)))
    toolbars = find_all(frame, lambda n: n.getRole() == pyatspi.ROLE_TOOL_BAR)
    if not toolbars or toolbars[0].name != "Tool bar":
        fail("no tool bar named: %s" % [t.name for t in toolbars])
    buttons = [b for b in find_all(toolbars[0], lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON)]
    names = [b.name for b in buttons]
    for wanted in ("Back", "Forward", "Reload", "Find", "Zoom in"):
        if wanted not in names:
            fail("no button %s among %s" % (wanted, names))
    back = buttons[names.index("Back")]
    if "Alt+Left" not in back.description:
        fail("Back's tip reads %r" % back.description)
    status = find(frame, lambda n: n.getRole() == pyatspi.ROLE_STATUS_BAR)
    if status is None:
        fail("no status bar")
    print("frame:", frame.name, "| tool bar:", names, "| status bar:", status.name)

    # The page: the document that shows (the side panel's list is hidden).
    page = find(frame, lambda n: n.getRole() == pyatspi.ROLE_DOCUMENT_FRAME
                and n.getState().contains(pyatspi.STATE_SHOWING))
    links = [page.getChildAtIndex(i) for i in range(page.childCount)]
    links = [l for l in links if l.getRole() == pyatspi.ROLE_LINK]
    if not links:
        fail("the page has no link objects")
    index = links[0]
    if index.name != "index.txt" or index.description != "index.txt":
        fail("the first link is %r -> %r" % (index.name, index.description))
    # A link is named without the sentence's punctuation, and one that leads
    # nowhere says why.
    named = dict((l.name, l.description) for l in links)
    for name, description in (("markup.txt", "markup.txt"), ("missing.txt", "missing.txt (missing)"),
                              ("../outside.txt", "../outside.txt (outside the help folder)")):
        if named.get(name) != description:
            fail("the link %s reads %r: %s" % (name, named.get(name), sorted(named.items())))
    action = index.queryAction()
    actions = [action.getName(i) for i in range(action.nActions)]
    if actions != ["jump"]:
        fail("the link's actions are %s" % actions)
    print("links:", [(l.name, l.description) for l in links])
    action.doAction(0)
    if not wait_for(lambda: find(app, lambda n: n.getRole() == pyatspi.ROLE_FRAME and n.name == "index.txt"), 10):
        fail("the jump did not open index.txt")
    print("jumped to index.txt")

    # Find: the status bar's message tells the count, and the reader hears it.
    def type_find():
        # The keys go to the window with the input focus: this one.
        subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", "^index.txt$",
                        "windowfocus", "--sync"], check=True)
        subprocess.run(["xdotool", "key", "ctrl+f", "type", "--delay", "40", "page"], check=True)

    heard = listen(["object:property-change:accessible-name"], type_find, 3.0)
    field = find(app, lambda n: n.name == "Find" and n.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY))
    if field is None:
        fail("no find field named Find")
    told = [e.source.name for e in heard if e.source is not None]
    if not any(re.fullmatch(r"1 of \d+", name or "") for name in told):
        fail("no announcement of the count, heard %s" % told)
    print("heard:", [t for t in told if t])

    # F9: the contents, a tree of the pages and their sections, the current
    # page's entry selected.
    subprocess.run(["xdotool", "key", "Escape", "F9"], check=True)

    def showing(role, name):
        return find(app, lambda n: n.getRole() == role and n.name == name
                    and n.getState().contains(pyatspi.STATE_SHOWING))

    tree = wait_for(lambda: showing(pyatspi.ROLE_TREE, "Contents"), 10)
    if tree is None:
        fail("no tree named Contents")
    # The toolkit's bridge gives a tree's items as cells of it (Qt 6.4: "tree
    # item" by name, table cells by role, each level in its description); the
    # hidden header is no item.
    item_roles = (pyatspi.ROLE_TREE_ITEM, pyatspi.ROLE_TABLE_CELL)
    items = [tree.getChildAtIndex(i) for i in range(tree.childCount)]
    items = [i for i in items if i.getRole() in item_roles]
    names = [i.name for i in items]
    for wanted in ("Scrivet Help", "Using the viewer", "Keys"):
        if wanted not in names:
            fail("no tree item %s among %s" % (wanted, names))
    levels = [(i.name, i.description) for i in items if i.name in ("Using the viewer", "Keys")]
    if levels != [("Using the viewer", "level 1"), ("Keys", "level 2")]:
        fail("the items' levels read %s" % levels)
    if items[0].getLocalizedRoleName() != "tree item":
        fail("an item is a %r" % items[0].getLocalizedRoleName())
    using = items[names.index("Using the viewer")]
    if not (using.getState().contains(pyatspi.STATE_EXPANDABLE) and using.getState().contains(pyatspi.STATE_EXPANDED)):
        fail("a page with sections is not an expanded item")
    selected = [i.name for i in items if i.getState().contains(pyatspi.STATE_SELECTED)]
    if selected != ["Scrivet Help"]:
        fail("the page shown is not the current item: %s" % selected)
    print("contents:", names[:4], "...", "selected:", selected)
    # Return on an item opens its page: the last, Keys, a section of viewer.txt.
    subprocess.run(["xdotool", "key", "End", "Return"], check=True)
    if not wait_for(lambda: find(app, lambda n: n.getRole() == pyatspi.ROLE_FRAME and n.name == "viewer.txt"), 10):
        fail("Return on Keys did not open viewer.txt")
    print("Return on Keys opened viewer.txt")

    # The index: its tab pressed as a reader presses it, a list of keywords
    # that narrows as one types in its field.
    tab = find(app, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Index"
               and n.getState().contains(pyatspi.STATE_SHOWING))
    if tab is None:
        fail("no Index tab")
    tab.queryAction().doAction(0)
    index = wait_for(lambda: showing(pyatspi.ROLE_LIST, "Index"), 10)
    if index is None:
        fail("no list named Index")

    def keywords():
        entries = [index.getChildAtIndex(i) for i in range(index.childCount)]
        return [e.name for e in entries if e.getRole() == pyatspi.ROLE_LIST_ITEM]

    if "Zoom" not in keywords() or len(keywords()) < 10:
        fail("the index lists %s" % keywords())
    print("index:", keywords()[:4], "...")
    subprocess.run(["xdotool", "type", "--delay", "40", "zoo"], check=True)
    if wait_for(lambda: keywords() == ["Zoom"], 10) is None:
        fail("typing zoo left %s" % keywords())
    subprocess.run(["xdotool", "key", "Down"], check=True)
    if wait_for(lambda: index.getState().contains(pyatspi.STATE_FOCUSED), 10) is None:
        fail("Down did not move into the list")
    print("the index narrowed to", keywords(), "and Down moved into it")


main()
