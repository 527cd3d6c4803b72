#!/usr/bin/env bash
# Through AT-SPI, as a screen reader sees it: after a check the chosen
# suggestion's row has its meaning as its description, and a correct word
# that sounds like others names them with the answer. Needs the data
# packages (wordnet-base, dict-gcide, scowl, festlex-cmu); runs on a private
# session bus, which starts the accessibility bus when the program asks.
if [ -z "${LEXIDOT_SESSION_BUS:-}" ]; then
    LEXIDOT_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/session.sh"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_lexidot pid
window=$(wait_window Lexidot)
sleep 0.5 # the engine connects 100 ms after the window shows
/usr/bin/python3 "$(dirname "$0")/notes.py" "$window" || fail "log: $(cat "$WORK/lexidot.log")"
