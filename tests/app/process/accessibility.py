"""Checks Lexidot's controls and answers as AT-SPI reports them.

Usage: accessibility.py WINDOW_ID, with Lexidot running on DISPLAY and the
AT-SPI bus reachable; xdotool types into the window.
"""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from atspi_session import fail, find_application


def control(app, role, name):
    found = pyatspi.findDescendant(app, lambda o: o.getRole() == role and o.name == name)
    if found is None:
        everything = pyatspi.findAllDescendants(app, lambda o: True)
        fail("no %s named %r; controls: %r" % (role, name, [(o.getRoleName(), o.name) for o in everything]))
    return found


def main():
    window = sys.argv[1]
    app = find_application("lexidot")
    edit = control(app, pyatspi.ROLE_TEXT, "Word to check")
    if edit.description != "Right-Click Mouse For Options, or press Shift+F10 or the Menu key":
        fail("input box description %r" % edit.description)
    result = control(app, pyatspi.ROLE_LIST, "Result")
    if result.description != "Double-Click on Word  To Copy, or choose it with the arrow keys and press Enter":
        fail("list description %r" % result.description)
    status = control(app, pyatspi.ROLE_LABEL, "Type/Paste word then hit Enter")
    if status.description != "Status":
        fail("status line description %r" % status.description)

    heard = []

    def on_description(event):
        heard.append((event.source.name, event.source.description))

    # Each word is checked with Enter; the answer must come to the focused input box.
    words = [("cat", r"^Correct!$"), ("teh", r"^\d+ suggestions, the first: the$"),
             ("xzxzxzxzxzxz", r"^Sorry, No Suggestions$")]
    steps = list(words)

    def next_step():
        if not steps:
            pyatspi.Registry.stop()
            return False
        word, _ = steps.pop(0)
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
        subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+a"], check=True)
        subprocess.run(["xdotool", "type", "--delay", "20", word], check=True)
        subprocess.run(["xdotool", "key", "Return"], check=True)
        return True

    pyatspi.Registry.registerEventListener(on_description, "object:property-change:accessible-description")
    GLib.timeout_add(1500, next_step)
    GLib.timeout_add(15000, lambda: pyatspi.Registry.stop())
    pyatspi.Registry.start()

    answers = [description for name, description in heard if name == "Word to check"]
    for word, pattern in words:
        if not any(re.match(pattern, answer) for answer in answers):
            fail("after %r no answer like %r was heard; heard: %r" % (word, pattern, heard))
    focused = pyatspi.findDescendant(app, lambda o: o.getState().contains(pyatspi.STATE_FOCUSED))
    if focused is None or focused.name != "Word to check":
        fail("the focus moved to %r" % (focused.name if focused else None))
    print("accessibility: ok; heard %r" % answers)


main()
