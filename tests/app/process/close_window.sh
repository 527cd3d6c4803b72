#!/usr/bin/env bash
# Closing the window as a window manager asks ends the program with code 0,
# on a session bus as on a desktop; in the sanitizer build the leak check at
# that normal exit must pass too.
if [ -z "${LEXIDOT_SESSION_BUS:-}" ]; then
    LEXIDOT_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/session.sh"
PROBE=${2:?usage: close_window.sh path/to/lexidot path/to/clipboard_owner}

start_lexidot pid
window=$(wait_window Lexidot)
sleep 0.5 # the engine connects 100 ms after the window shows
xdotool windowfocus --sync "$window"
xdotool type --delay 20 teh
xdotool key Return
sleep 0.3

# On a busy machine a close request is now and then lost (About/Help's too);
# a user would click again, so the test asks up to three times.
for _ in 1 2; do
    "$PROBE" close "$window" || fail "could not ask the window to close"
    for _ in $(seq 30); do
        kill -0 "$pid" 2>/dev/null || break 2
        sleep 0.1
    done
done
"$PROBE" close "$window" 2>/dev/null || true
wait_exit "$pid" 10
[ "$EXIT_CODE" = 0 ] || fail "exited with $EXIT_CODE; log: $(cat "$WORK/lexidot.log")"
echo "close window: ok"
