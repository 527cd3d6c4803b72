#!/usr/bin/env bash
# Text copied from running prose is judged as text: "Hello, world" pasted with
# Ctrl+V shows "Correct!", the same row that a typed correct word shows, and
# not a list of suggestions.
source "$(dirname "$0")/session.sh"

start_lexidot pid
window=$(wait_window Lexidot)
sleep 0.5 # the engine connects 100 ms after the window shows
xdotool mousemove 1000 700 # no row under the pointer
xdotool windowfocus --sync "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"

# first_row_after ACTION...: runs the action and prints a digest of the result
# list's first row, once the drawing has settled.
first_row_after() {
    "$@"
    local previous="" current
    for _ in $(seq 30); do
        sleep 0.1
        current=$(python3 "$(dirname "$0")/screen_region.py" "$SCREEN_FILE" "$X" $((Y + 21)) 185 17)
        [ "$current" = "$previous" ] && { echo "$current"; return 0; }
        previous=$current
    done
    fail "the window did not settle"
}
type_and_check() { xdotool key ctrl+a; xdotool type --delay 20 "$1"; xdotool key Return; }
paste_check() { printf '%s' "$1" | xclip -selection clipboard >/dev/null 2>&1; xdotool key --clearmodifiers ctrl+v; }

correct=$(first_row_after type_and_check hello)
suggestions=$(first_row_after type_and_check teh)
[ "$correct" != "$suggestions" ] || fail "\"Correct!\" and a suggestion look the same"
pasted=$(first_row_after paste_check 'Hello, world')
[ "$pasted" = "$correct" ] || fail "Ctrl+V with 'Hello, world' does not show \"Correct!\""
echo "paste correct: ok"
