"""What the AT-SPI scripts of these tests share: finding a program and its
parts on the bus, waiting for something to hold, and listening for events."""
import time

import pyatspi
from gi.repository import GLib


def find(node, predicate, depth=0):
    if node is None or depth > 12:
        return None
    if predicate(node):
        return node
    for i in range(node.childCount):
        found = find(node.getChildAtIndex(i), predicate, depth + 1)
        if found is not None:
            return found
    return None


def wait_for(probe, seconds=20.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = probe()
        if value:
            return value
        time.sleep(0.2)
    return None


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name:
            return app
    return None


def application_of(pid):
    """The application on the bus that the process is."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def listen(kinds, action, seconds=1.5):
    """Runs action and returns the events of those kinds heard meanwhile."""
    heard = []

    def listener(event):
        heard.append(event)

    for kind in kinds:
        pyatspi.Registry.registerEventListener(listener, kind)
    action()

    def stop():
        pyatspi.Registry.stop()
        return False

    GLib.timeout_add(int(seconds * 1000), stop)
    pyatspi.Registry.start()
    for kind in kinds:
        pyatspi.Registry.deregisterEventListener(listener, kind)
    return heard
