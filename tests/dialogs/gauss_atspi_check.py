#!/usr/bin/env python3
"""Reads and drives Mavrix the way a screen reader does, through AT-SPI: the status bar says
"Ready", the File menu's first item and the toolbar's first button are named "New" with Ctrl+N
as their shortcut (the item's binding as "mnemonic;path;shortcut"), and the Gauss
dialog (opened beforehand from the keyboard) lists its controls in tab order, takes the first
worked example into its twelve boxes, computes it when Compute is pressed, and reads back its
three results as their names, described as "x 1" to "x 3". The lock keys' panes, all off, are
not there to be read.

usage: gauss_atspi_check.py WHAT   (WHAT is "window" or "dialog")
"""
import os
import sys

import pyatspi

sys.dont_write_bytecode = True  # no cache folder in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspi_tree import application, child, children, expect, shown_text, wait_for  # noqa: E402


def check_window(app):
    frame = wait_for("the main window", lambda: child(app, pyatspi.ROLE_FRAME, "Mavrix - Untitled"))
    status = child(frame, pyatspi.ROLE_STATUS_BAR)
    expect(status is not None, "no status bar")
    panes = [(pane.name, shown_text(pane)) for pane in children(status)
             if pane.getRole() == pyatspi.ROLE_LABEL]
    expect(panes == [("Ready", "Ready")],
           f"the status bar's panes read {panes}")

    file_menu = child(child(frame, pyatspi.ROLE_MENU_BAR), pyatspi.ROLE_MENU_ITEM, "File")
    new = children(children(file_menu)[0])[0]
    action = new.queryAction()
    expect((new.name, action.getKeyBinding(0)) == ("New", "N;;Ctrl+N"),
           f"the first File item is {new.name!r} with shortcut {action.getKeyBinding(0)!r}")
    toolbar = child(frame, pyatspi.ROLE_TOOL_BAR)
    buttons = [button for button in children(toolbar)
               if button.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    names = [button.name for button in buttons]
    expect(names[:3] == ["New", "Open", "Save"], f"the toolbar's buttons are {names}")
    key = buttons[0].queryAction().getKeyBinding(0)
    expect(key == "Ctrl+N", f"the toolbar's New button has the shortcut {key!r}")


def check_dialog(app):
    dialog = wait_for("the Gauss dialog",
                      lambda: child(app, pyatspi.ROLE_DIALOG, "Mavrix: Gauss Elimination Method"))
    controls = children(dialog)
    names = [control.name for control in controls]
    boxes = [f"A row {row} column {column}" for row in (1, 2, 3) for column in (1, 2, 3)]
    boxes += ["b 1", "b 2", "b 3"]
    expect(names == ["OK", "Cancel", "Compute", *boxes, "", "", "", "Matrix A", "Vector b",
                     "Vector x Solution"], f"the dialog's controls come in this order: {names}")
    results = [control for control in controls if control.description in ("x 1", "x 2", "x 3")]
    expect([result.description for result in results] == ["x 1", "x 2", "x 3"],
           f"the results are described as {[result.description for result in results]}")

    by_name = {control.name: control for control in controls}
    for name, value in zip(boxes, ["4", "-2", "1", "2", "5", "-3", "1", "1", "6", "3", "3", "21"]):
        by_name[name].queryEditableText().setTextContents(value)
    by_name["Compute"].queryAction().doAction(0)

    def solution():
        read = [(result.name, shown_text(result)) for result in results]
        values = ["1.000000", "2.000000", "3.000000"]
        return read if read == list(zip(values, values)) else None

    wait_for("the results 1.000000, 2.000000 and 3.000000", solution)
    expect([result.getRole() for result in results] == [pyatspi.ROLE_LABEL] * 3,
           "the results are not labels")
    by_name["OK"].queryAction().doAction(0)


def main():
    app = application("Mavrix")
    {"window": check_window, "dialog": check_dialog}[sys.argv[1]](app)


if __name__ == "__main__":
    main()
