#!/usr/bin/env python3
"""Tessara with no display at all: --screenshot writes the window as an 800x660 PNG and exits 0,
reporting bad cell files on standard error on the way, and nothing else there, even a cell file
that is a link to an endless device or a pipe that never delivers, within a time limit; without
it the program says in one line what to do and exits 1, and so it does when the X display cannot
be reached; --help prints the usage and names the cell files, --version the program's name and
version. Tessara keeps no settings: a run leaves the home and configuration folders as they were.

usage: tessara_headless_test.py PROGRAM EXAMPLES_DIR
"""
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time


def run(program, cwd, *args, timeout=60, **variables):
    env = {key: value for key, value in os.environ.items()
           if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME",
                          "XDG_SESSION_TYPE")}
    env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=/nonexistent"
    env.update(variables)
    return subprocess.run([program, *args], cwd=cwd, env=env, capture_output=True, text=True,
                          timeout=timeout)


def png_size(path):
    with open(path, "rb") as file:
        header = file.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n" or header[12:16] != b"IHDR":
        sys.exit(f"{path} is not a PNG")
    return struct.unpack(">II", header[16:24])


def expect(condition, message, result):
    if not condition:
        sys.exit(f"{message}\nstatus {result.returncode}\nstdout:\n{result.stdout}\n"
                 f"stderr:\n{result.stderr}")


def expect_only_cell_file_lines(result):
    """Standard error holds Tessara's own lines and no line of Qt's."""
    for line in result.stderr.splitlines():
        expect(line.startswith("tessara: "), f"a line that is not Tessara's: {line!r}", result)


def hostile_pipes(program, scratch, picture):
    """Cell files that are pipes: one fed endless blank lines (yes ''), one that nobody writes
    and one whose writer never writes. Start-up must end within its own bounds, well inside the
    time limit given here."""
    hostile = os.path.join(scratch, "hostile")
    os.mkdir(hostile)
    os.remove(picture)
    for name in ("tessaraAdj.in", "tessaraCoc.in", "tessaraHome.in"):
        os.mkfifo(os.path.join(hostile, name))
    # Each shell waits in its open until Tessara opens the other end.
    writers = [subprocess.Popen(["sh", "-c", command], cwd=hostile)
               for command in ("exec yes '' >tessaraAdj.in", "exec sleep 600 >tessaraHome.in")]
    try:
        start = time.monotonic()
        result = run(program, hostile, "--screenshot", picture, timeout=30)
        elapsed = time.monotonic() - start
    finally:
        for writer in writers:
            writer.kill()
            writer.wait()
    expect(result.returncode == 0, "--screenshot with hostile pipes failed", result)
    expect(png_size(picture) == (800, 660), "no picture with hostile pipes", result)
    expect(elapsed < 20, f"start-up with hostile pipes took {elapsed:.1f} s", result)
    lines = result.stderr.splitlines()
    expect(len(lines) == 3, "one line for each pipe", result)
    # Whichever bound the blank lines reach first: 64 MiB of them, or the 5 s.
    blank = re.fullmatch(r"tessara: tessaraAdj\.in:(\d+): "
                         r"no integer (in the first 64 MiB|after 5 s)", lines[0])
    expect(blank is not None, "endless blank lines not reported", result)
    expect(blank.group(2) != "in the first 64 MiB" or int(blank.group(1)) == 64 << 20,
           "64 MiB of line ends are as many lines", result)
    expect(lines[1:] == ["tessara: tessaraCoc.in: no data after 5 s",
                         "tessara: tessaraHome.in: no data after 5 s"],
           "pipes that never deliver not reported", result)


def wait_for_signal_handler(process, number):
    """Waits until the process handles the signal: the program has shown its window."""
    mask = 1 << (number - 1)
    while process.poll() is None:
        with open(f"/proc/{process.pid}/status") as status:
            caught = next(line for line in status if line.startswith("SigCgt:"))
        if int(caught.split()[1], 16) & mask:
            return True
        os.sched_yield()
    return False


def leaves_no_folder(program, examples, scratch, picture):
    """A --screenshot run and a window's run ended by SIGTERM, each with a fresh home and
    configuration folder, which stay empty."""
    for kind in ("screenshot", "window"):
        home = os.path.join(scratch, f"home-{kind}")
        config = os.path.join(scratch, f"config-{kind}")
        os.mkdir(home)
        os.mkdir(config)
        folders = {"HOME": home, "XDG_CONFIG_HOME": config}
        if kind == "screenshot":
            result = run(program, examples, "--screenshot", picture, **folders)
        else:
            env = dict(os.environ, QT_QPA_PLATFORM="offscreen", **folders)
            window = subprocess.Popen([program], cwd=examples, env=env, stderr=subprocess.PIPE,
                                      text=True)
            expect(wait_for_signal_handler(window, signal.SIGTERM),
                   "the window's run ended before it showed", window)
            window.send_signal(signal.SIGTERM)
            _, stderr = window.communicate(timeout=60)
            result = subprocess.CompletedProcess([program], window.returncode, "", stderr)
        for folder in (home, config):
            expect(os.listdir(folder) == [], f"a {kind} run left {os.listdir(folder)} in {folder}",
                   result)


def main():
    program, examples = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as scratch:
        os.chmod(scratch, 0o700)
        os.environ["XDG_RUNTIME_DIR"] = scratch
        picture = os.path.join(scratch, "map.png")

        result = run(program, examples, "--screenshot", picture)
        expect(result.returncode == 0, "--screenshot failed", result)
        expect(png_size(picture) == (800, 660), f"the picture is {png_size(picture)}", result)
        expect(result.stderr == "", "good cell files leave standard error empty", result)

        empty = os.path.join(scratch, "empty")
        os.mkdir(empty)
        result = run(program, empty, "--screenshot", picture)
        expect(result.returncode == 0, "--screenshot without cell files failed", result)
        for name in ("tessaraAdj.in", "tessaraCoc.in", "tessaraHome.in"):
            expect(f"tessara: {name}: cannot open" in result.stderr, f"{name} not reported",
                   result)
        expect_only_cell_file_lines(result)

        endless = os.path.join(scratch, "endless")
        os.mkdir(endless)
        for name in ("tessaraCoc.in", "tessaraHome.in"):
            shutil.copy(os.path.join(examples, name), endless)
        os.symlink("/dev/zero", os.path.join(endless, "tessaraAdj.in"))
        result = run(program, endless, "--screenshot", picture)
        expect(result.returncode == 0, "--screenshot with /dev/zero as a cell file failed", result)
        expect('tessara: tessaraAdj.in:1: expected an integer, found "\\x00' in result.stderr,
               "/dev/zero not reported", result)
        expect_only_cell_file_lines(result)

        hostile_pipes(program, scratch, picture)
        leaves_no_folder(program, examples, scratch, picture)

        if not os.path.exists("/tmp/.X11-unix/X87"):  # else a server serves it here
            result = run(program, examples, DISPLAY=":87", QT_QPA_PLATFORM="xcb")
            expect(result.returncode == 1 and
                   result.stderr == "tessara: cannot connect to the X display :87\n",
                   "an unreachable display should be named in one line", result)

        result = run(program, examples, QT_QPA_PLATFORM="wayland",
                     WAYLAND_DISPLAY="/nonexistent/wayland-5")
        expect(result.returncode == 1 and
               result.stderr == "tessara: cannot connect to the Wayland display "
                                "/nonexistent/wayland-5\n",
               "a missing compositor should be named in one line, not abort", result)

        result = run(program, examples)
        lines = result.stderr.strip().splitlines()
        expect(result.returncode == 1 and len(lines) == 1 and "--screenshot" in lines[0],
               "without a display it should say in one line how to use it", result)

        result = run(program, examples, "--help")
        expect(result.returncode == 0 and "--screenshot" in result.stdout, "--help", result)
        for name in ("tessaraAdj.in", "tessaraCoc.in", "tessaraHome.in"):
            expect(name in result.stdout, f"--help does not name {name}", result)
        expect(all(line == line.rstrip() for line in result.stdout.splitlines()),
               "--help ends a line with white space", result)

        result = run(program, examples, "--version")
        expect(result.returncode == 0 and result.stdout == "Tessara 1.0.0.1\n",
               "--version should name the program as its menu entry does", result)


if __name__ == "__main__":
    main()
