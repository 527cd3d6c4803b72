#!/usr/bin/env bash
# Without a runtime folder, or with one that others may enter, the lock lives
# in the user's cache folder and still keeps a second copy out; when no lock
# can be had at all, or only one that someone else may hold, the program runs
# without one. Each says so in one line.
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
kill "$unlocked"
wait "$unlocked" 2>/dev/null || true

# A runtime folder open to all is passed over.
rm -f "$XDG_CACHE_HOME"
export XDG_RUNTIME_DIR="$WORK/open-runtime"
mkdir "$XDG_RUNTIME_DIR"
chmod 777 "$XDG_RUNTIME_DIR"
: >"$WORK/lexidot.log"
start_lexidot cached
wait_window Lexidot >/dev/null
[ -f "$XDG_CACHE_HOME/lexidot/SingleInstanceProgram" ] || fail "no lock in the cache folder instead of the open one"
[ ! -e "$XDG_RUNTIME_DIR/SingleInstanceProgram" ] || fail "the lock was made in a runtime folder open to all"
lines=$(grep -c 'lock goes to the cache folder' "$WORK/lexidot.log") || true
[ "$lines" = 1 ] || fail "expected one line about the runtime folder; log: $(cat "$WORK/lexidot.log")"
kill "$cached"
wait "$cached" 2>/dev/null || true

# A second name of a file of the user's in the lock's place, with a lock held
# on the file: it is no lock of this program's, and every start still runs.
export XDG_RUNTIME_DIR="$WORK/runtime"
: >"$WORK/notes"
ln "$WORK/notes" "$XDG_RUNTIME_DIR/SingleInstanceProgram"
exec 9<>"$WORK/notes"
flock -n 9 || fail "could not lock the linked file"
: >"$WORK/lexidot.log"
start_lexidot linked
wait_window Lexidot >/dev/null
kill -0 "$linked" || fail "the program did not keep running beside a linked lock file"
lines=$(grep -c 'running without the single-instance lock' "$WORK/lexidot.log") || true
[ "$lines" = 1 ] || fail "expected one line about the linked lock; log: $(cat "$WORK/lexidot.log")"
echo "lock folder: ok"
