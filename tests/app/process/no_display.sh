#!/usr/bin/env bash
# Without a display to connect to, the program says so and ends with code 0.
source "$(dirname "$0")/session.sh"

unset DISPLAY WAYLAND_DISPLAY
start_lexidot pid
wait_exit "$pid" 10
[ "$EXIT_CODE" = 0 ] || fail "exited with $EXIT_CODE"
grep -q 'display' "$WORK/lexidot.log" || fail "no word of the display: $(cat "$WORK/lexidot.log")"
echo "no display: ok"
