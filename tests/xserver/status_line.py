# Prints the texts a program's labels and notifications give assistive tools,
# one a line: the help viewer's status line among them (its message is a
# notification). Run with the system's python3, which
# has pyatspi: status_line.py PID
import sys

import pyatspi

# Only the window and its panels are walked; the page holds no labels of its own.
TOLD = {pyatspi.ROLE_LABEL, pyatspi.ROLE_NOTIFICATION}
WALKED = TOLD | {pyatspi.ROLE_APPLICATION, pyatspi.ROLE_FRAME, pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL,
                 pyatspi.ROLE_WINDOW, pyatspi.ROLE_STATUS_BAR, pyatspi.ROLE_TOOL_BAR}


def walk(accessible):
    if accessible.getRole() in TOLD and accessible.name:
        print(accessible.name)
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None and child.getRole() in WALKED:
            walk(child)


pid = int(sys.argv[1])
for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.get_process_id() == pid:
        walk(app)
