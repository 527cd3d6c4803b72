#!/usr/bin/env bash
# Whatever the program holding the clipboard does, Ctrl+V and the right-press
# in the input box keep the window waiting for less than a second, and the
# input box's own paste keys, a middle-click and a transfer that never ends
# for little more; and text that an owner offers only in one of the forms
# X11 programs use is pasted.
source "$(dirname "$0")/session.sh"
OWNER=${2:?usage: clipboard_owners.sh path/to/lexidot path/to/clipboard_owner}

# start_owner ARGS...: starts a clipboard owner and waits until it holds the clipboard.
start_owner() {
    : >"$WORK/owner.out"
    "$OWNER" "$@" >"$WORK/owner.out" 2>&1 &
    PIDS+=($!)
    for _ in $(seq 50); do
        grep -q owned "$WORK/owner.out" && return 0
        sleep 0.1
    done
    fail "the clipboard owner '$*' did not start: $(cat "$WORK/owner.out")"
}

ready_window() {
    start_lexidot LEXIDOT_PID
    WINDOW=$(wait_window Lexidot)
    sleep 0.5 # the engine connects 100 ms after the window shows
    xdotool windowfocus --sync "$WINDOW"
}

stop_window() {
    kill "$LEXIDOT_PID"
    wait "$LEXIDOT_PID" 2>/dev/null || true
}

# visible_windows: how many windows of the program are shown, its menus included.
visible_windows() {
    xdotool search --onlyvisible --pid "$LEXIDOT_PID" 2>/dev/null | wc -l
}

# wait_windows COUNT: waits until the program shows COUNT windows.
wait_windows() {
    for _ in $(seq 50); do
        [ "$(visible_windows)" = "$1" ] && return 0
        sleep 0.1
    done
    fail "the program shows $(visible_windows) windows, not $1"
}

# The press refreshes "Paste+Check"; the input box's menu then opens and is closed again.
right_press_in_input() {
    local shown
    shown=$(visible_windows)
    xdotool mousemove --window "$WINDOW" 40 10 click 3
    wait_windows $((shown + 1))
    xdotool key Escape
    wait_windows "$shown"
}

paste() {
    xdotool key --window "$WINDOW" --clearmodifiers ctrl+v
}

shift_insert() {
    xdotool key --window "$WINDOW" --clearmodifiers shift+Insert
}

middle_click_in_input() {
    xdotool mousemove --window "$WINDOW" 40 10 click 2
}

# peak_memory_mb: the most resident memory the program has had, in MB.
peak_memory_mb() {
    echo $(($(awk '/^VmHWM:/ { print $2 }' "/proc/$LEXIDOT_PID/status") / 1024))
}

# longest_wait ACTION: runs ACTION while pinging the window; prints the longest wait in ms.
longest_wait() {
    "$OWNER" ping "$WINDOW" "${PING_SECONDS:-2.5}" >"$WORK/ping" &
    local probe=$!
    sleep 0.3
    "$@"
    wait "$probe" || fail "the ping probe failed"
    cat "$WORK/ping"
}

# In a build with AddressSanitizer the program is several times slower, and
# the sanitizer's quarantine of freed memory counts as resident.
SLOWDOWN=1 QUARANTINE_MB=0
if [ "${LEXIDOT_SANITIZED:-}" = 1 ]; then SLOWDOWN=3 QUARANTINE_MB=300; fi

# A fresh window for each action: a right-press that finds no text greys
# "Paste+Check", and Ctrl+V would then ask nothing.
for owner in silent incr-die; do
    for action in right_press_in_input paste; do
        ready_window
        start_owner "$owner"
        waited=$(longest_wait "$action")
        echo "$owner owner, $action: the window kept a ping waiting ${waited} ms"
        [ "$waited" -lt $((1000 * SLOWDOWN)) ] || fail "$action with the $owner owner held the window for ${waited} ms"
        stop_window
    done
done

# The input box's own paste reads the clipboard as Ctrl+V does, and a
# middle-click reads nothing; an owner that sends parts without end, in
# parts as large as the server takes or in smaller ones that come faster, is
# cut off in time, before its text fills the memory.
for case in "silent shift_insert" "silent-primary middle_click_in_input" "incr-endless:16777216 paste" \
    "incr-endless:1048576 paste" "incr-endless:1048576 shift_insert"; do
    read -r owner action <<<"$case"
    ready_window
    start_owner ${owner/:/ }
    waited=$(longest_wait "$action")
    peak=$(peak_memory_mb)
    echo "$owner owner, $action: the window kept a ping waiting ${waited} ms; at most ${peak} MB resident"
    [ "$waited" -lt $((1500 * SLOWDOWN)) ] || fail "$action with the $owner owner held the window for ${waited} ms"
    [ "$peak" -lt $((200 + QUARANTINE_MB)) ] || fail "$action with the $owner owner took ${peak} MB"
    stop_window
done

# Each form alone, once in one piece and once in INCR parts of three bytes:
# the right-press finds text, Ctrl+V takes the first word, and the double-click
# on the first suggestion copies it back with the word's space.
for target in UTF8_STRING 'text/plain;charset=utf-8' STRING TEXT; do
    for parts in "" 3; do
        ready_window
        start_owner offer "$target" 'teh cat sat' $parts
        right_press_in_input
        paste
        sleep 1 # the check runs and the list shows
        xdotool mousemove --window "$WINDOW" 40 28 click --repeat 2 --delay 100 1
        copied=$(wait_clipboard "the ")
        [ "$copied" = "the " ] || fail "$target ${parts:+in parts }: clipboard holds '$copied', not 'the '"
        echo "$target${parts:+ in INCR parts}: ok"
        stop_window
    done
done
echo "clipboard owners: ok"
