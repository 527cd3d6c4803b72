#!/usr/bin/env bash
# A second start ends at once with code 0 while the first runs; a start after
# the first was killed runs normally.
source "$(dirname "$0")/session.sh"

start_lexidot first
wait_window Lexidot >/dev/null

start_lexidot second
wait_exit "$second" 3
[ "$EXIT_CODE" = 0 ] || fail "second start exited with $EXIT_CODE"
count=$(xdotool search --onlyvisible --name '^Lexidot$' | wc -l)
[ "$count" = 1 ] || fail "$count main windows while the second start ran"
kill -0 "$first" || fail "the first copy ended"

kill -9 "$first"
wait "$first" 2>/dev/null || true
start_lexidot third
wait_window Lexidot >/dev/null
kill -0 "$third" || fail "a start after kill -9 did not keep running"
echo "single instance: ok"
