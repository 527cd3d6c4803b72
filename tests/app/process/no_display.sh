#!/usr/bin/env bash
# Without a display to connect to, the program says so and ends with code 0:
# in its own words when it chose the platform, in Qt's when the user did.
source "$(dirname "$0")/session.sh"

unset DISPLAY WAYLAND_DISPLAY XDG_SESSION_TYPE
start_lexidot pid
wait_exit "$pid" 10
[ "$EXIT_CODE" = 0 ] || fail "exited with $EXIT_CODE with the user's platform"
grep -q 'display' "$WORK/lexidot.log" || fail "no word of the display: $(cat "$WORK/lexidot.log")"

unset QT_QPA_PLATFORM
: >"$WORK/lexidot.log"
start_lexidot pid
wait_exit "$pid" 10
[ "$EXIT_CODE" = 0 ] || fail "exited with $EXIT_CODE"
[ "$(wc -l <"$WORK/lexidot.log")" = 1 ] && grep -q '^Lexidot needs a graphical session: ' "$WORK/lexidot.log" \
    || fail "not one line of the missing session: $(cat "$WORK/lexidot.log")"
echo "no display: ok"
