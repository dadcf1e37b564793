#!/usr/bin/env python3
"""Keeps Mavrix's recent-file list changing, as a user choosing File > 2 again and again: each
choice opens the second file listed, which then comes first. Through AT-SPI, which needs no
keyboard: it opens the File menu, which fills in the recent files, and presses the item. Prints
"changed N" after each choice, and ends when Mavrix is gone.

usage: recent_files_churn.py
"""
import os
import re
import sys

import pyatspi

sys.dont_write_bytecode = True  # no cache folder in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspi_tree import application, child, children, wait_for  # noqa: E402


def second_recent(file_menu):
    items = children(file_menu)[0]  # the File menu's popup
    return next((item for item in children(items)
                 if re.match(r"^2\b", item.name) and item.queryAction().nActions), None)


def main():
    app = application("Mavrix")
    frame = wait_for("the main window", lambda: next(
        (each for each in children(app) if each.getRole() == pyatspi.ROLE_FRAME), None))
    file_menu = wait_for("the File menu", lambda: child(
        child(frame, pyatspi.ROLE_MENU_BAR), pyatspi.ROLE_MENU_ITEM, "File"))
    changed = 0
    try:
        while True:
            file_menu.queryAction().doAction(0)
            item = wait_for("File > 2", lambda: second_recent(file_menu))
            item.queryAction().doAction(0)
            changed += 1
            print(f"changed {changed}", flush=True)
    except Exception:  # Mavrix went away between two calls
        pass


main()
