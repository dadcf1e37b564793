#!/usr/bin/env python3
"""Mavrix and Tessara started as launchers start them: with standard input, output and error
closed, with standard error a pipe whose reader has gone, or a pipe that nobody reads and that is
full. Each has a line to write as it starts (a folder where Mavrix's settings file should be, a
cell file that Tessara cannot read): its window shows all the same, and SIGTERM ends it with that
signal, as on a terminal. A closed descriptor is found open on /dev/null; a pipe that is read gets
the line whole. On a private Xvfb; skipped (77), saying why, where Xvfb or xdotool is missing.

usage: standard_streams_test.py MAVRIX TESSARA EXAMPLES_DIR
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile

TIMEOUT = 30


def skip(why):
    print(f"SKIPPED: {why}", file=sys.stderr)
    sys.exit(77)


def start_xvfb(work):
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
         "-nolisten", "tcp", "-noreset"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, cwd=work)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        sys.exit("Xvfb did not start")
    return xvfb, ":" + number


def window_shows(title):
    try:
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", title],
                               capture_output=True, text=True, timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        return False
    return found.returncode == 0 and found.stdout.strip() != ""


# Each way standard error can be given makes, when called: what the child's standard error is,
# what to do in the child before exec, and the read end the test keeps, if any.
def closed(*descriptors):
    return lambda: (subprocess.DEVNULL, lambda: [os.close(fd) for fd in descriptors], None)


def reader_gone():
    read_end, write_end = os.pipe()
    os.close(read_end)
    return write_end, None, None


def full_pipe():
    read_end, write_end = os.pipe()
    os.set_blocking(write_end, False)
    try:
        while True:
            os.write(write_end, b"x" * 65536)
    except BlockingIOError:
        pass
    os.set_blocking(write_end, True)
    return write_end, None, read_end


def read_pipe():
    return subprocess.PIPE, None, None


STANDARD_ERRORS = [("closed", closed(2)), ("closed with the other two", closed(0, 1, 2)),
                   ("a pipe whose reader has gone", reader_gone), ("a full pipe", full_pipe),
                   ("a pipe that is read", read_pipe)]


def mavrix_case(program, work):
    config = os.path.join(work, "config")
    os.makedirs(os.path.join(config, "Local AppWizard-Generated Applications", "Mavrix.conf"))
    return {"argv": [program], "cwd": work, "env": {"XDG_CONFIG_HOME": config},
            "title": "^Mavrix - Untitled$",
            "line": "mavrix: the settings file " + os.path.join(
                config, "Local AppWizard-Generated Applications", "Mavrix.conf") + " is not"}


def tessara_case(program, work, examples):
    for name in ("tessaraAdj.in", "tessaraCoc.in", "tessaraHome.in"):
        shutil.copy(os.path.join(examples, name), work)
    with open(os.path.join(work, "tessaraAdj.in"), "w") as adjacency:
        adjacency.write("not a number\n")
    return {"argv": [program], "cwd": work, "env": {"XDG_CONFIG_HOME": work},
            "title": "^Channel Assignment Problem", "line": "tessara: "}


def run(case, standard_error):
    """Starts the case with that standard error; returns a list of what went wrong."""
    stderr, in_child, kept = standard_error()
    problems = []
    program = subprocess.Popen(case["argv"], cwd=case["cwd"], env={**os.environ, **case["env"]},
                               stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=stderr, preexec_fn=in_child)
    if isinstance(stderr, int) and stderr >= 0:
        os.close(stderr)
    if not window_shows(case["title"]):
        problems.append("no window within %d s" % TIMEOUT)
    if program.poll() is not None:
        problems.append("ended with %d before SIGTERM" % program.returncode)
    elif in_child:
        for fd in (0, 1, 2):  # closed or not, they are /dev/null here
            target = os.readlink(f"/proc/{program.pid}/fd/{fd}")
            if target != "/dev/null":
                problems.append(f"descriptor {fd} is {target}, not /dev/null")
    program.send_signal(signal.SIGTERM)
    try:
        _, error = program.communicate(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        program.kill()
        _, error = program.communicate()
        problems.append("still running %d s after SIGTERM" % TIMEOUT)
    if program.returncode != -signal.SIGTERM:
        problems.append("ended with %d, not by SIGTERM" % program.returncode)
    if error is not None:
        lines = error.decode(errors="replace").splitlines()
        if not any(line.startswith(case["line"]) for line in lines):
            problems.append("its line is not there whole: %r" % lines)
    if kept is not None:
        os.close(kept)
    return problems


def main():
    mavrix, tessara, examples = sys.argv[1:4]
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            skip(f"{tool} is not installed")
    failures = 0
    with tempfile.TemporaryDirectory() as work:
        xvfb, name = start_xvfb(work)
        runtime = os.path.join(work, "runtime")
        os.mkdir(runtime, 0o700)
        os.environ.update({"DISPLAY": name, "QT_QPA_PLATFORM": "xcb", "XDG_RUNTIME_DIR": runtime,
                           "DBUS_SESSION_BUS_ADDRESS": "unix:path=/nonexistent"})
        os.environ.pop("QT_QPA_PLATFORMTHEME", None)
        try:
            for kind, standard_error in STANDARD_ERRORS:
                for program in ("mavrix", "tessara"):
                    row = tempfile.mkdtemp(dir=work)
                    case = (mavrix_case(mavrix, row) if program == "mavrix"
                            else tessara_case(tessara, row, examples))
                    for problem in run(case, standard_error):
                        print(f"FAIL: {program}, standard error {kind}: {problem}")
                        failures += 1
        finally:
            xvfb.terminate()
            xvfb.wait()
    if failures:
        sys.exit(1)
    print("every window showed, whatever standard error was")


if __name__ == "__main__":
    main()
