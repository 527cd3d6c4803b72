#!/usr/bin/env bash
# A second start while the first runs brings the first's window back, even
# from minimised: shown, on top and focused. The second ends at once with
# code 0 and no window of its own, and completes the startup notification it
# was launched with, so that the launcher stops showing it as starting.
source "$(dirname "$0")/session.sh"
PROBE=${2:?usage: second_start.sh path/to/lexidot path/to/clipboard_owner}
unset DESKTOP_STARTUP_ID XDG_ACTIVATION_TOKEN

start_window_manager

map_state() { xwininfo -id "$window" | sed -n 's/^ *Map State: //p'; }

start_lexidot first
window=$(wait_window Lexidot)
sleep 0.5 # connected
xdotool windowminimize --sync "$window"
[ "$(map_state)" = IsUnMapped ] || fail "not minimised: $(map_state)"

"$PROBE" startup-watch 5 >"$WORK/startup.out" &
watcher=$!
for _ in $(seq 50); do
    grep -q watching "$WORK/startup.out" && break
    sleep 0.1
done

started=$(date +%s%N)
DESKTOP_STARTUP_ID="second-start-test_TIME0" start_lexidot second
wait_exit "$second" 3
[ "$EXIT_CODE" = 0 ] || fail "second start exited with $EXIT_CODE"
echo "the second start ended after $((($(date +%s%N) - started) / 1000000)) ms"

for _ in $(seq 30); do
    [ "$(map_state)" = IsViewable ] && break
    sleep 0.1
done
[ "$(map_state)" = IsViewable ] || fail "the window stayed hidden: $(map_state)"
xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "not on top: $(xprop -id "$window" _NET_WM_STATE)"
for _ in $(seq 30); do
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] && break
    sleep 0.1
done
[ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] || fail "not focused: $(xdotool getactivewindow 2>&1)"
count=$(xdotool search --onlyvisible --name '^Lexidot$' | wc -l)
[ "$count" = 1 ] || fail "$count main windows"
kill -0 "$first" || fail "the first copy ended"

wait "$watcher" || fail "no startup notification message; log: $(cat "$WORK/lexidot.log")"
message=$(sed -n '2p' "$WORK/startup.out")
[ "$message" = "remove: ID=second-start-test_TIME0" ] || fail "startup notification: '$message'"
echo "second start: ok"
