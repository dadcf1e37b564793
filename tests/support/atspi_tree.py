"""What the accessibility checks share: finding programs, windows and nodes on the AT-SPI bus,
waiting for them, and failing with a message. Roles are compared as the numbers that screen
readers act on: their names differ between releases of the AT-SPI library (a push button is
named "push button", later "button")."""
import sys
import time

import pyatspi

TIMEOUT = 20


def wait_for(what, find):
    """find()'s first answer that is not None, asked again for TIMEOUT seconds."""
    deadline = time.monotonic() + TIMEOUT
    last = None
    while time.monotonic() < deadline:
        try:
            found = find()
        except Exception as error:  # a node going away while it is read
            found, last = None, error
        if found is not None:
            return found
        time.sleep(0.1)
    sys.exit(f"{what}: not found within {TIMEOUT} seconds ({last})")


def expect(condition, message):
    if not condition:
        sys.exit(message)


def children(node):
    return [each for each in node if each is not None]


def child(node, role, name=None):
    for candidate in children(node):
        if candidate.getRole() == role and (name is None or candidate.name == name):
            return candidate
    return None


def walk(node):
    yield node
    for each in children(node):
        yield from walk(each)


def shown_text(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def application(name):
    return wait_for(f"{name} on the accessibility bus", lambda: next(
        (app for app in children(pyatspi.Registry.getDesktop(0)) if app.name == name), None))


def frame(app, title):
    return wait_for(f"the window {title!r}", lambda: child(app, pyatspi.ROLE_FRAME, title))
