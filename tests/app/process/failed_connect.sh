#!/usr/bin/env bash
# Without a dictionary the program says so in a box, and after OK it ends with code 0.
source "$(dirname "$0")/session.sh"

export ASPELL_CONF="dict-dir $WORK/no-dictionaries; data-dir $WORK/no-dictionaries"
start_lexidot pid
box=$(wait_window "Spelling Engine Error")
xdotool windowfocus --sync "$box"
xdotool key Return
wait_exit "$pid" 5
[ "$EXIT_CODE" = 0 ] || fail "exited with $EXIT_CODE"
echo "failed connect: ok"
