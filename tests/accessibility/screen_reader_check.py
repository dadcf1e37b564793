#!/usr/bin/env python3
"""Reads Mavrix and Tessara the way a screen reader does, through AT-SPI.

usage: screen_reader_check.py WHAT
  mavrix-window         the view's seven tables; menus, toolbar and status bar with no hidden
                        or unnamed node but separators
  file-menu-open        after F10: the File menu shows
  new-highlighted       after Down: "New" is the File menu's selected item
  recent-prompt         on the recent file's item: the status bar says "Open this document"
  tessara-samples       the sample cells' channels and both matrices
  tessara-unassignable  cells 11 and 12 that no channel fits, and the line naming them
"""
import os
import sys

import pyatspi

sys.dont_write_bytecode = True  # no cache folder in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspi_tree import application, child, children, expect, frame, shown_text, wait_for, walk  # noqa: E402


def content(window, count):
    """The client area's blocks as (name, rows of cell names), once there are count of them."""
    def blocks():
        for node in walk(window):
            if node.getRole() == pyatspi.ROLE_FILLER and node.childCount == count:
                return [read_block(block) for block in children(node)]
        return None
    return wait_for(f"{count} blocks in the window's client area", blocks)


def read_block(node):
    if node.getRole() != pyatspi.ROLE_TABLE:
        expect(node.getRole() == pyatspi.ROLE_LABEL, f"{node.name!r} is a {node.getRoleName()}")
        return (node.name, None)
    table = node.queryTable()
    rows = [[table.getAccessibleAt(row, column).name for column in range(table.nColumns)]
            for row in range(table.nRows)]
    return (node.name, rows)


def states(node):
    return node.getState()


def check_bars_and_menus(window):
    """Bars list only what they show, every node named but separators; a closed menu's items
    all read as not showing, so a menu is checked by its items: the File menu holds one recent
    file and no slot for the others."""
    parts = [child(window, pyatspi.ROLE_TOOL_BAR), child(window, pyatspi.ROLE_STATUS_BAR)]
    for part in parts:
        expect(part is not None, "a bar is missing")
        for node in children(part):
            expect(states(node).contains(pyatspi.STATE_VISIBLE),
                   f"hidden {node.getRoleName()} {node.name!r} under the {part.getRoleName()}")
    menus = [child(item, pyatspi.ROLE_POPUP_MENU) for item in children(child(window, pyatspi.ROLE_MENU_BAR))]
    expect(all(menus), "a menu of the menu bar has no popup")
    for part in parts + menus:
        for node in children(part):
            expect(node.getRole() == pyatspi.ROLE_SEPARATOR or node.name,
                   f"unnamed {node.getRoleName()} under {part.getRoleName()} {part.name!r}")
    file_items = [node.name for node in children(menus[0])]
    expect(len(file_items) == 12 and file_items[9].startswith("1 "),
           f"the File menu holds {file_items}")


def check_mavrix_window():
    window = frame(application("Mavrix"), "Mavrix - Untitled")
    blocks = content(window, 7)
    names = [name for name, _ in blocks]
    expect(names == ["Input A", "Input B", "Output P", "Output Q", "Output R", "Output Y",
                     "Output Z"], f"the view's tables are {names}")
    expect(blocks[0][1] == [["3.000", "5.000", "7.000"], ["-2.000", "5.000", "-4.000"],
                            ["-4.000", "2.000", "1.000"]], f"Input A reads {blocks[0][1]}")
    expect(blocks[2][1][1][0] == "0.000", f"P(2,1) reads {blocks[2][1][1][0]}")
    expect(blocks[6][1][2][2] == "-0.278", f"Z(3,3) reads {blocks[6][1][2][2]}")
    check_bars_and_menus(window)


def check_file_menu_open():
    window = frame(application("Mavrix"), "Mavrix - Untitled")

    def shown():
        popup = child(child(child(window, pyatspi.ROLE_MENU_BAR), pyatspi.ROLE_MENU_ITEM, "File"),
                      pyatspi.ROLE_POPUP_MENU)
        return popup if states(popup).contains(pyatspi.STATE_SHOWING) else None
    wait_for("the File menu showing", shown)


def selected_item(name):
    def find():
        for node in walk(application("Mavrix")):
            if node.getRole() == pyatspi.ROLE_MENU_ITEM and node.name.startswith(name) and \
                    states(node).contains(pyatspi.STATE_FOCUSED):
                return node
        return None
    return wait_for(f"the menu item {name!r} highlighted", find)


def check_recent_prompt():
    selected_item("1 ")
    window = frame(application("Mavrix"), "Mavrix - Untitled")

    def prompt():
        pane = children(child(window, pyatspi.ROLE_STATUS_BAR))[0]
        shown = shown_text(pane)
        return shown if shown == "Open this document" else None
    wait_for("the prompt 'Open this document'", prompt)


def check_tessara(expected_cells, unassignable_line):
    window = frame(application("Tessara"), "Channel Assignment Problem: One channel per cell")
    blocks = content(window, 21 + (1 if unassignable_line else 0))
    cells = [name for name, _ in blocks[:19]]
    expect(cells[:len(expected_cells)] == expected_cells, f"the cells read {cells}")
    expect([name for name, _ in blocks[19:21]] == ["Adjacency matrix", "Co-Channel matrix"],
           "the matrices are not tables named by their captions")
    for _, rows in blocks[19:21]:
        expect(len(rows) == 19 and all(len(row) == 19 for row in rows), "a matrix is not 19x19")
    if unassignable_line:
        expect(blocks[21] == (unassignable_line, None), f"the last line reads {blocks[21]}")
    return blocks


def check_tessara_samples():
    blocks = check_tessara(["Cell 1: channel 1", "Cell 2: channel 3"], None)
    adjacency = blocks[19][1]
    expect(adjacency[0][1] == "1" and adjacency[0][0] == "0",
           f"the adjacency matrix's first line reads {adjacency[0]}")


def check_tessara_unassignable():
    expected = [f"Cell {n}: channel {2 * n - 1}" for n in range(1, 11)]
    expected += [f"Cell {n}: no channel from 1 to 19 fits, shown as 20" for n in (11, 12)]
    check_tessara(expected, "No channel from 1 to 19 fits cells 11, 12")


def main():
    {
        "mavrix-window": check_mavrix_window,
        "file-menu-open": check_file_menu_open,
        "new-highlighted": lambda: selected_item("New"),
        "recent-prompt": check_recent_prompt,
        "tessara-samples": check_tessara_samples,
        "tessara-unassignable": check_tessara_unassignable,
    }[sys.argv[1]]()


if __name__ == "__main__":
    main()
