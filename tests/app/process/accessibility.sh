#!/usr/bin/env bash
# Through AT-SPI, as a screen reader sees it: the three controls' names and
# roles, and after Enter the answer as a description change of the focused
# input box. Runs on a private session bus, which starts the accessibility
# bus when the program asks for it.
if [ -z "${LEXIDOT_SESSION_BUS:-}" ]; then
    LEXIDOT_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/session.sh"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_lexidot pid
window=$(wait_window Lexidot)
sleep 0.5 # the engine connects 100 ms after the window shows
# Debian's own Python has the AT-SPI bindings, whatever python3 is first on PATH.
/usr/bin/python3 "$(dirname "$0")/accessibility.py" "$window" || fail "log: $(cat "$WORK/lexidot.log")"
