#!/usr/bin/env python3
"""Holds the machine's one Orca run for the process OWNER: Orca kills (--replace) or refuses to
start beside any other Orca of the same user on the machine, those in other Debian roots of the
same run included. The lock is an abstract socket, which every root shares with the host. Prints
"held" once it holds the lock and keeps it until OWNER has ended; exits 1 when it waits longer
than SECONDS.

usage: orca_lock.py SECONDS OWNER
"""
import os
import socket
import sys
import time


def alive(pid):
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    return True


seconds, owner = float(sys.argv[1]), int(sys.argv[2])
deadline = time.monotonic() + seconds
lock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
while True:
    try:
        lock.bind("\0mavrix-tessara-tests-orca")
        break
    except OSError:
        if time.monotonic() > deadline or not alive(owner):
            sys.exit(1)
        time.sleep(0.5)
print("held", flush=True)
while alive(owner):
    time.sleep(0.5)
