#!/usr/bin/env bash
# Daily use across programs: a word copied elsewhere is checked by Ctrl+V, and
# the suggestion chosen by a double-click reaches the clipboard with the space
# that followed the word; a word typed with a capital goes back with it.
source "$(dirname "$0")/session.sh"

start_lexidot pid
window=$(wait_window Lexidot)
sleep 0.5 # the engine connects 100 ms after the window shows

printf 'teh cat sat' | xclip -selection clipboard
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers ctrl+v
sleep 0.5

# The first row of the result list lies just below the input box.
xdotool mousemove --window "$window" 40 28 click --repeat 2 --delay 100 1
copied=$(wait_clipboard "the ")
[ "$copied" = "the " ] || fail "clipboard holds '$copied', not 'the '"

# The start of a sentence: the row takes the typed capital.
xdotool mousemove --window "$window" 40 10 click 1
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 Teh
xdotool key Return
sleep 0.5
xdotool mousemove --window "$window" 40 28 click --repeat 2 --delay 100 1
copied=$(wait_clipboard "The")
[ "$copied" = "The" ] || fail "clipboard holds '$copied', not 'The'"
echo "clipboard: ok"
