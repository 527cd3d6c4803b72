#!/usr/bin/env bash
# When the X server goes away while the confusable sets are being made on
# their thread (a correct word was just checked), the program still ends
# with code 0: Qt's exit() runs the static destructors under the thread.
source "$(dirname "$0")/session.sh"

start_lexidot pid
window=$(wait_window Lexidot)
sleep 0.5 # connected to the engine
xdotool windowfocus --sync "$window" type --delay 20 their
xdotool key Return
sleep 0.05
kill "${PIDS[0]}" # the Xvfb
wait_exit "$pid" 10
[ "$EXIT_CODE" = 0 ] || fail "exited with $EXIT_CODE: $(cat "$WORK/lexidot.log")"
echo "display lost while the sets were made: ok"
