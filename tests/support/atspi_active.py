"""Waits until the accessibility bus shows a window of the process PID active and no window of
any other program active. A program that has lost the X focus tells that its window is
inactive a while later; until it has, a screen reader may still take its window for the
active one.

usage: atspi_active.py PID
"""
import sys

import pyatspi

from atspi_tree import children, wait_for


def active_only(pid):
    ours = False
    for app in children(pyatspi.Registry.getDesktop(0)):
        for window in children(app):
            if not window.getState().contains(pyatspi.STATE_ACTIVE):
                continue
            if app.get_process_id() != pid:
                return None
            ours = True
    return True if ours else None


pid = int(sys.argv[1])
wait_for(f"the window of process {pid} alone active", lambda: active_only(pid))
