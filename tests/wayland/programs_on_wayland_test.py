#!/usr/bin/env python3
"""Both programs as a user starts them in a Wayland session (run by on_compositor.sh, which points
WAYLAND_DISPLAY at a private sway, kwin or mutter): with no X display at all and with a dead one
after Wayland in QT_QPA_PLATFORM, each opens its window on the compositor, whose app_id names the
program's desktop file, shows its drawing in the pixels the compositor composites, and ends with
status 0 when the compositor closes it. mutter without GNOME Shell names no windows: there the
window is the one mutter shows, and its app_id goes unchecked. Where the compositor cannot show a
window's pixels here, the rest is checked and the test then skips (77), saying why.

usage: programs_on_wayland_test.py MAVRIX TESSARA EXAMPLES_DIR
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

TIMEOUT = 30
PROGRAMS = [  # (argument index, title, app_id, what its drawing is)
    (1, "Mavrix - Untitled", "example.c_seed_8128b35c.mavrix", "mavrix"),
    (2, "Channel Assignment Problem: One channel per cell", "example.c_seed_8128b35c.tessara",
     "tessara"),
]
SESSIONS = [  # (name, variables set, variables removed)
    ("a Wayland session without X", {}, ["DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"]),
    ("Wayland first, then a dead X display",
     {"QT_QPA_PLATFORM": "wayland;xcb", "DISPLAY": ":87"}, ["XDG_SESSION_TYPE"]),
]


COMPOSITOR_WINDOWS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support",
                                  "compositor-windows")
NAMES_NO_WINDOWS = os.environ.get("COMPOSITOR") == "mutter"


# What compositor-windows prints when asked; a failure ends the test with what it said.
def ask_compositor(*arguments):
    asked = subprocess.run([COMPOSITOR_WINDOWS, *arguments], capture_output=True, text=True,
                           timeout=TIMEOUT)
    if asked.returncode != 0:
        sys.exit(f"compositor-windows {' '.join(arguments)} failed ({asked.returncode}): "
                 f"{asked.stderr.strip()}")
    return asked.stdout


def windows():
    """The compositor's windows, as (app_id, title)."""
    return [tuple(line.split("\t", 1)) for line in ask_compositor("list").splitlines()]


def shown_windows():
    return int(ask_compositor("count"))


# The app_id of the window so titled once it shows; on mutter None once a window shows.
def wait_for_window(title, process):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        if NAMES_NO_WINDOWS:
            if shown_windows() == 1:
                return None
        else:
            for app_id, window_title in windows():
                if window_title == title:
                    return app_id
        if process.poll() is not None:
            sys.exit(f"{title}: the program ended with status {process.returncode}: "
                     f"{process.stderr.read()}")
        time.sleep(0.1)
    sys.exit(f"{title}: no such window on the compositor")


class Picture:
    """A window's pixels, as compositor-windows writes them: an 8-bit RGB PNG, lines unfiltered."""

    def __init__(self, path):
        with open(path, "rb") as png:
            data = png.read()
        position, compressed, header = 8, b"", None
        while position < len(data):
            length, kind = struct.unpack(">I4s", data[position:position + 8])
            body = data[position + 8:position + 8 + length]
            position += 12 + length
            if kind == b"IHDR":
                header = struct.unpack(">IIBBBBB", body)
            elif kind == b"IDAT":
                compressed += body
        self.width, self.height = header[0], header[1]
        lines = zlib.decompress(compressed)
        line = self.width * 3 + 1
        if header[2:5] != (8, 2, 0) or any(lines[y * line] for y in range(self.height)):
            sys.exit(f"{path}: not the PNG compositor-windows writes")
        # The darkest channel of each pixel: the background is white, ink black or red.
        self.dark = [min(lines[y * line + 1 + 3 * x:y * line + 4 + 3 * x])
                     for y in range(self.height) for x in range(self.width)]

    def darkest(self, left, top, right, bottom):
        """The darkest channel in the rectangle, window coordinates, right and bottom outside."""
        left, right = max(left, 0), min(right, self.width)
        return min((min(self.dark[y * self.width + left:y * self.width + right], default=255)
                    for y in range(max(top, 0), min(bottom, self.height))), default=255)

    def view(self):
        """The top-left corner and size of the white area that holds the column x = 30 of the
        window, the view's margin left of anything the programs draw."""
        column = [self.dark[y * self.width + 30] for y in range(self.height)]
        runs, start = [], None
        for y, value in enumerate(column + [0]):
            if value == 255 and start is None:
                start = y
            elif value != 255 and start is not None:
                runs.append((y - start, start))
                start = None
        height, top = max(runs, default=(0, 0))
        row = self.dark[(top + 2) * self.width:(top + 3) * self.width]
        left = 30
        while left > 0 and row[left - 1] == 255:
            left -= 1
        right = 30
        while right < self.width and row[right] == 255:
            right += 1
        return left, top, right - left, height


INK = 128  # darker than this in some channel: text or line, not the white background or its AA


# Each text at (x, y) of the view, its top-left corner, shows ink in the width it is given and
# the line below; the lanes between the texts and the view's margins stay background.
def check_texts(picture, texts, empty, name):
    left, top, width, height = picture.view()
    if width < 600 or height < 400:
        return f"{name}: no view of at least 600x400 pixels, only {width}x{height} at " \
               f"({left},{top})"
    missing = [(text, x, y) for text, x, y, text_width in texts
               if picture.darkest(left + x, top + y, left + x + text_width, top + y + 16) >= INK]
    if missing:
        return f"{name}: no ink where the view ({width}x{height} at ({left},{top})) writes " \
               + ", ".join(f"{text} at ({x},{y})" for text, x, y in missing[:5])
    inked = [(x0, y0, x1, y1) for x0, y0, x1, y1 in empty
             if picture.darkest(left + x0, top + y0, left + min(x1, width),
                                top + min(y1, height)) < 200]
    if inked:
        return f"{name}: ink where the view ({width}x{height} at ({left},{top})) draws nothing: " \
               + ", ".join(f"({x0},{y0})-({x1},{y1})" for x0, y0, x1, y1 in inked)
    return None


# Mavrix's view: seven matrices of three by three numbers under their names, from (50, 30).
MAVRIX_BLOCKS = [("Input A", 50, 50), ("Input B", 50, 220), ("Output P", 300, 50),
                 ("Output Q", 300, 150), ("Output R", 300, 250), ("Output Y", 300, 350),
                 ("Output Z", 550, 150)]
MAVRIX_TEXTS = [text for name, x, y in MAVRIX_BLOCKS
                for text in [(repr(name), x, y - 20, 50)]
                + [("a number", x + 60 * j, y + 20 * i, 30) for i in range(3) for j in range(3)]]
# The margin, the lanes between the columns of matrices, below the last and below Output Z.
MAVRIX_EMPTY = [(0, 0, 45, 9999), (0, 0, 9999, 28), (240, 0, 296, 9999), (480, 0, 546, 9999),
                (0, 420, 9999, 9999), (546, 220, 9999, 9999)]

# Tessara's window: the map of 19 cells, copied to (0, 50), beside two 19 by 19 matrices of
# digits under their captions from (380, 5), 20 pixels a column, 15 a line.
TESSARA_TEXTS = ([("'Adjacency matrix'", 380, 5, 100), ("'Co-Channel matrix'", 380, 315, 100)]
                 + [("a digit", 380 + 20 * i, top + 15 * k, 8)
                    for top in (20, 330) for i in range(19) for k in range(19)])
# Left of the matrices below the map, right of them, and between the map and the matrices.
TESSARA_EMPTY = [(5, 380, 370, 610), (765, 0, 9999, 9999), (362, 0, 376, 9999)]


def check_tessara_map(picture):
    left, top, _, _ = picture.view()
    # Cells' outlines and channel numbers throughout the map's middle.
    lines = sum(1 for y in range(top + 60, top + 360) for x in range(left + 40, left + 360)
                if picture.dark[y * picture.width + x] < INK)
    return None if lines >= 1500 else f"tessara: the map shows only {lines} pixels of ink"


def check_drawing(kind, path):
    picture = Picture(path)
    if kind == "mavrix":
        return check_texts(picture, MAVRIX_TEXTS, MAVRIX_EMPTY, "mavrix")
    return (check_texts(picture, TESSARA_TEXTS, TESSARA_EMPTY, "tessara")
            or check_tessara_map(picture))


# Captures the window until it shows its drawing; None, or why the compositor cannot show it.
def check_window_drawing(title, kind, process):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "window.png")
        deadline = time.monotonic() + TIMEOUT
        while True:
            captured = subprocess.run([COMPOSITOR_WINDOWS, "capture", title, path],
                                      capture_output=True, text=True, timeout=3 * TIMEOUT)
            if captured.returncode == 77:
                return captured.stderr.strip()
            if captured.returncode != 0:
                sys.exit(f"{title}: {captured.stderr.strip()}")
            wrong = check_drawing(kind, path)
            if wrong is None:
                return None
            if time.monotonic() > deadline or process.poll() is not None:
                kept = f"{os.environ.get('COMPOSITOR', 'wayland')}-{kind}.png"
                shutil.copy(path, kept)
                sys.exit(f"{title}: {wrong} (the capture is {os.path.abspath(kept)})")
            time.sleep(0.2)


def run(program, examples, title, app_id, kind, session, check_pixels):
    """Runs the program in the session; returns why its pixels could not be checked, or None."""
    name, variables, removed = session
    env = {**os.environ, **variables}
    for variable in removed:
        env.pop(variable, None)
    # On mutter, whose windows are only counted, the one before is to be gone first.
    deadline = time.monotonic() + TIMEOUT
    while NAMES_NO_WINDOWS and shown_windows() != 0:
        if time.monotonic() > deadline:
            sys.exit(f"{name}: mutter still shows the window before {title}")
        time.sleep(0.1)
    process = subprocess.Popen([program], cwd=examples, env=env, stderr=subprocess.PIPE,
                               text=True)
    try:
        shown_app_id = wait_for_window(title, process)
        if shown_app_id != app_id and not NAMES_NO_WINDOWS:
            sys.exit(f"{name}: {title} has the app_id {shown_app_id}, not {app_id}")
        cannot = check_window_drawing(title, kind, process) if check_pixels else None
        ask_compositor("close", title)
        status = process.wait(timeout=TIMEOUT)
        if status != 0:
            sys.exit(f"{name}: {title} ended with status {status}: {process.stderr.read()}")
        return cannot
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()


def main():
    examples = sys.argv[3]
    cannot = None
    for index, title, app_id, kind in PROGRAMS:
        for session in SESSIONS:
            # The pixels once a program, in the first session: the same in the other.
            cannot = run(sys.argv[index], examples, title, app_id, kind, session,
                         session is SESSIONS[0] and cannot is None) or cannot
    if NAMES_NO_WINDOWS:
        print("not checked on mutter, which names no windows without GNOME Shell: the app_ids")
    if cannot:
        print(f"SKIPPED: the windows show and end as they should, but their pixels are not "
              f"to be had: {cannot}", file=sys.stderr)
        sys.exit(77)


if __name__ == "__main__":
    main()
