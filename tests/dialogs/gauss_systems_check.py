#!/usr/bin/env python3
"""Types each system of TABLE into Mavrix's Gauss dialog from the keyboard, as a user does
(xdotool: the text of each box, then Tab), presses Compute with the space bar and reads the
three results through AT-SPI, as a screen reader does; fails at the first row whose results
differ from the table's. The dialog is open, its window WINDOW (an X window id) focused, and the
keyboard on OK, where the dialog puts it.

usage: gauss_systems_check.py TABLE WINDOW
"""
import os
import subprocess
import sys
import time

import pyatspi

sys.dont_write_bytecode = True  # no cache folder in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspi_tree import TIMEOUT, application, child, children, expect, wait_for  # noqa: E402

# xdotool's names of the keys that type the table's characters.
KEYS = {"-": "minus", "+": "plus", ".": "period", ",": "comma"}


def read_table(path):
    rows = []
    with open(path, encoding="utf-8") as table:
        for number, line in enumerate(table, 1):
            if not line.strip() or line.startswith("#"):
                continue
            boxes, results = line.split(" | ")
            rows.append((number, boxes.split(), [each.strip() for each in results.split(";")]))
            expect(len(rows[-1][1]) == 12 and len(rows[-1][2]) == 3,
                   f"line {number}: twelve boxes and three results, please")
            expect(len(rows) == 1 or rows[-1][2] != rows[-2][2],
                   f"line {number}: the same results as the row before cannot be told from them")
    return rows


def keys_for(boxes):
    keys = []
    for box in boxes:
        keys += [KEYS.get(character, character) for character in box] + ["Tab"]
    # After the last box the tab order goes round to OK, Cancel and Compute.
    return keys + ["Tab", "Tab", "space"]


def results_of(dialog):
    labels = [control for control in children(dialog)
              if control.description in ("x 1", "x 2", "x 3")]
    expect(len(labels) == 3, f"the dialog shows {len(labels)} results")
    return labels


def shown_after(labels, expected):
    """The results once they read EXPECTED, or what they read after TIMEOUT seconds."""
    deadline = time.monotonic() + TIMEOUT
    while True:
        read = [label.name for label in labels]
        if read == expected or time.monotonic() > deadline:
            return read
        time.sleep(0.05)


def main():
    rows = read_table(sys.argv[1])
    window = sys.argv[2]
    dialog = wait_for("the Gauss dialog", lambda: child(
        application("Mavrix"), pyatspi.ROLE_DIALOG, "Mavrix: Gauss Elimination Method"))
    labels = results_of(dialog)
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    # From OK, Cancel and Compute come before the first box; after Compute, the first box again.
    to_first_box = ["Tab", "Tab", "Tab"]
    for number, boxes, expected in rows:
        subprocess.run(["xdotool", "key", "--delay", "5", *to_first_box, *keys_for(boxes)],
                       check=True)
        to_first_box = ["Tab"]
        read = shown_after(labels, expected)
        expect(read == expected, f"line {number}: {' '.join(boxes)} shows {read}, "
                                 f"expected {expected}")
        print(f"line {number}: {'; '.join(read)}")


if __name__ == "__main__":
    main()
