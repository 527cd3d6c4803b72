#!/usr/bin/env bash
# Options on the command line, Qt's own among them, have no effect.
source "$(dirname "$0")/session.sh"

start_lexidot pid -platform offscreen -style fusion --help
wait_window Lexidot >/dev/null
kill -0 "$pid" || fail "the program ended"
echo "command line: ok"
