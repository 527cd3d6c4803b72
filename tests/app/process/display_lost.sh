#!/usr/bin/env bash
# When the X server goes away under the running program, it ends with code 0.
source "$(dirname "$0")/session.sh"

start_lexidot pid
wait_window Lexidot >/dev/null
sleep 0.5 # connected to the engine
kill "${PIDS[0]}" # the Xvfb
wait_exit "$pid" 10
[ "$EXIT_CODE" = 0 ] || fail "exited with $EXIT_CODE: $(cat "$WORK/lexidot.log")"
echo "display lost: ok"
