#!/usr/bin/env bash
# Without a runtime folder the lock lives in the user's cache folder and still
# keeps a second copy out; when no lock can be had at all, the program runs
# without one and says so in one line.
source "$(dirname "$0")/session.sh"

unset XDG_RUNTIME_DIR
export XDG_CACHE_HOME="$WORK/cache"

start_lexidot first
wait_window Lexidot >/dev/null
[ -f "$XDG_CACHE_HOME/lexidot/SingleInstanceProgram" ] || fail "no lock in the cache folder"
start_lexidot second
wait_exit "$second" 3
[ "$EXIT_CODE" = 0 ] || fail "second start exited with $EXIT_CODE"
kill "$first"
wait "$first" 2>/dev/null || true

# A file where the cache folder should be: no folder for the lock can be made.
rm -rf "$XDG_CACHE_HOME"
: >"$XDG_CACHE_HOME"
: >"$WORK/lexidot.log"
start_lexidot unlocked
wait_window Lexidot >/dev/null
kill -0 "$unlocked" || fail "the program did not keep running without a lock"
lines=$(grep -c 'running without the single-instance lock' "$WORK/lexidot.log") || true
[ "$lines" = 1 ] || fail "expected one line about the lock; log: $(cat "$WORK/lexidot.log")"
echo "lock folder: ok"
