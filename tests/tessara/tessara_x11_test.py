#!/usr/bin/env python3
"""Tessara under a real X server: starts it on a private Xvfb in the examples folder, finds its
window by title, checks its WM_CLASS and size, resizes it, closes it as a window manager would and expects
the program to end with status 0.

usage: tessara_x11_test.py PROGRAM EXAMPLES_DIR
"""
import os
import subprocess
import sys
import tempfile

from Xlib import X, display, protocol

TITLE = "Channel Assignment Problem: One channel per cell"
TIMEOUT = 30


def start_xvfb():
    """Starts Xvfb on a free display; returns the process and the display name once it serves."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
         "-nolisten", "tcp", "-noreset"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        sys.exit("Xvfb did not start")
    return xvfb, ":" + number


def xdotool(name, *args):
    result = subprocess.run(["xdotool", *args], env={**os.environ, "DISPLAY": name},
                            capture_output=True, text=True, timeout=TIMEOUT, check=True)
    return result.stdout


def geometry(name, window):
    values = dict(line.split("=", 1)
                  for line in xdotool(name, "getwindowgeometry", "--shell", window).split())
    return int(values["WIDTH"]), int(values["HEIGHT"])


def wm_class(name, window):
    connection = display.Display(name)
    value = connection.create_resource_object("window", int(window)).get_wm_class()
    connection.close()
    return value


def send_delete_window(name, window):
    connection = display.Display(name)
    target = connection.create_resource_object("window", int(window))
    protocols = connection.intern_atom("WM_PROTOCOLS")
    delete = connection.intern_atom("WM_DELETE_WINDOW")
    event = protocol.event.ClientMessage(window=target, client_type=protocols,
                                         data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    target.send_event(event, event_mask=X.NoEventMask)
    connection.sync()
    connection.close()


def main():
    program, examples = sys.argv[1], sys.argv[2]
    xvfb, name = start_xvfb()
    try:
        with tempfile.TemporaryDirectory() as runtime:
            os.chmod(runtime, 0o700)
            env = {**os.environ, "DISPLAY": name, "XDG_RUNTIME_DIR": runtime,
                   "DBUS_SESSION_BUS_ADDRESS": "unix:path=/nonexistent"}
            for variable in ("QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME", "WAYLAND_DISPLAY"):
                env.pop(variable, None)
            tessara = subprocess.Popen([program], cwd=examples, env=env)
            try:
                window = xdotool(name, "search", "--sync", "--onlyvisible", "--name",
                                 TITLE).split()[0]
                # Desktops find the window's menu entry, with its icon, by WM_CLASS.
                if wm_class(name, window) != ("example.c_seed_8128b35c.tessara", "Tessara"):
                    sys.exit(f"WM_CLASS is {wm_class(name, window)}")
                size = geometry(name, window)
                if size != (800, 660):
                    sys.exit(f"window is {size[0]}x{size[1]}, not 800x660")
                xdotool(name, "windowsize", "--sync", window, "600", "400")
                size = geometry(name, window)
                if size != (600, 400):
                    sys.exit(f"window was resized to {size[0]}x{size[1]}, not 600x400")
                if tessara.poll() is not None:
                    sys.exit(f"tessara ended after the resize with status {tessara.returncode}")
                send_delete_window(name, window)
                status = tessara.wait(timeout=TIMEOUT)
            finally:
                if tessara.poll() is None:
                    tessara.kill()
                    tessara.wait()
        if status != 0:
            sys.exit(f"tessara ended with status {status}")
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()
