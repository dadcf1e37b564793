#!/usr/bin/env python3
"""Both programs as a user starts them in a Wayland session (run by on_compositor.sh, which points
WAYLAND_DISPLAY at a private sway or kwin): with no X display at all and with a dead one after
Wayland in QT_QPA_PLATFORM, each opens its window on the compositor, whose app_id names the
program's desktop file, and ends with status 0 when the compositor closes it.

usage: programs_on_wayland_test.py MAVRIX TESSARA EXAMPLES_DIR
"""
import os
import subprocess
import sys
import tempfile
import time

TIMEOUT = 30
PROGRAMS = [  # (argument index, title, app_id)
    (1, "Mavrix - Untitled", "example.c_seed_8128b35c.mavrix"),
    (2, "Channel Assignment Problem: One channel per cell", "example.c_seed_8128b35c.tessara"),
]
SESSIONS = [  # (name, variables set, variables removed)
    ("a Wayland session without X", {}, ["DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"]),
    ("Wayland first, then a dead X display",
     {"QT_QPA_PLATFORM": "wayland;xcb", "DISPLAY": ":87"}, ["XDG_SESSION_TYPE"]),
]


COMPOSITOR_WINDOWS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support",
                                  "compositor-windows")


def windows():
    """The compositor's windows, as (app_id, title)."""
    listed = subprocess.run([COMPOSITOR_WINDOWS, "list"], check=True, capture_output=True,
                            text=True, timeout=TIMEOUT).stdout
    return [tuple(line.split("\t", 1)) for line in listed.splitlines()]


def wait_for_window(title, process):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        for app_id, window_title in windows():
            if window_title == title:
                return app_id
        if process.poll() is not None:
            sys.exit(f"{title}: the program ended with status {process.returncode}: "
                     f"{process.stderr.read()}")
        time.sleep(0.1)
    sys.exit(f"{title}: no such window on the compositor")


def run(program, examples, title, app_id, session):
    name, variables, removed = session
    env = {**os.environ, **variables}
    for variable in removed:
        env.pop(variable, None)
    process = subprocess.Popen([program], cwd=examples, env=env, stderr=subprocess.PIPE,
                               text=True)
    try:
        shown_app_id = wait_for_window(title, process)
        if shown_app_id != app_id:
            sys.exit(f"{name}: {title} has the app_id {shown_app_id}, not {app_id}")
        subprocess.run([COMPOSITOR_WINDOWS, "close", title], check=True, capture_output=True,
                       timeout=TIMEOUT)
        status = process.wait(timeout=TIMEOUT)
        if status != 0:
            sys.exit(f"{name}: {title} ended with status {status}: {process.stderr.read()}")
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()


def main():
    examples = sys.argv[3]
    for index, title, app_id in PROGRAMS:
        for session in SESSIONS:
            run(sys.argv[index], examples, title, app_id, session)


if __name__ == "__main__":
    main()
