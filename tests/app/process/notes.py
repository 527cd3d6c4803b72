"""Checks the notes of Lexidot's result rows as AT-SPI reports them.

Usage: notes.py WINDOW_ID, with Lexidot running on DISPLAY and the AT-SPI
bus reachable; xdotool types into the window.
"""
import subprocess
import sys
import time

import pyatspi

from atspi_session import fail, find_application


def rows(app):
    result = pyatspi.findDescendant(app, lambda o: o.getRole() == pyatspi.ROLE_LIST and o.name == "Result")
    if result is None:
        fail("no list named 'Result'")
    return result, [result.getChildAtIndex(i) for i in range(result.childCount)]


def check(window, word, keys=(), back_to_box=()):
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    subprocess.run(["xdotool", "key", "--clearmodifiers"] + list(back_to_box) + ["ctrl+a"], check=True)
    subprocess.run(["xdotool", "type", "--delay", "20", word], check=True)
    subprocess.run(["xdotool", "key", "Return"] + list(keys), check=True)


def wait_for(what, condition, seconds=10):
    for _ in range(seconds * 10):
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    fail("no %s within %ds" % (what, seconds))


def main():
    window = sys.argv[1]
    app = find_application("lexidot")

    # A misspelling; Tab goes to the list and Down chooses its first row, "the".
    check(window, "teh", ["Tab", "Down"])

    def chosen_row():
        _, children = rows(app)
        chosen = [child for child in children if child.getState().contains(pyatspi.STATE_SELECTED)]
        if len(chosen) != 1 or chosen[0].name != "the" or not chosen[0].description:
            return None
        return chosen[0]

    row = wait_for("chosen row 'the' with a description", chosen_row)
    if "article" not in row.description:
        fail("the row 'the' is described as %r" % row.description)
    print("notes: the chosen row 'the' is %r" % row.description)

    # A correct word that sounds like others: the answer stays "Correct!" and its row names them.
    check(window, "their", back_to_box=["shift+Tab"])

    def correct_row():
        _, children = rows(app)
        if len(children) == 1 and children[0].name == "Correct!" and "also:" in children[0].description:
            return children[0]
        return None

    row = wait_for("'Correct!' naming the words that sound alike", correct_row)
    if "there \u2014 " not in row.description or "pronoun" not in row.description:
        fail("'Correct!' for 'their' is described as %r" % row.description)
    print("notes: ok; 'Correct!' for 'their' is %r" % row.description)


main()
