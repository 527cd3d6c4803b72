#!/usr/bin/env bash
# While About/Help is shown, the main window gives up its always-on-top place,
# so that About/Help stands above it; it takes the place back once About/Help
# closes. Under a window manager (openbox), as the window's state says.
source "$(dirname "$0")/session.sh"
PROBE=${2:?usage: about_stacking.sh path/to/lexidot path/to/clipboard_owner}

start_window_manager

# on_top_becomes yes|no: waits up to 3 s for the main window to be on top, or not.
on_top_becomes() {
    local want=$1 state=""
    for _ in $(seq 30); do
        state=$(xprop -id "$window" _NET_WM_STATE)
        if grep -q _NET_WM_STATE_ABOVE <<<"$state"; then [ "$want" = yes ] && return 0; else [ "$want" = no ] && return 0; fi
        sleep 0.1
    done
    fail "on top should be '$want': $state"
}

start_lexidot pid
window=$(wait_window Lexidot)
on_top_becomes yes
sleep 0.5 # connected
xdotool mousemove --window "$window" 90 30 click 3
sleep 0.3
xdotool key Up Return # the last item of the menu: About/Help
about=$(wait_window About/Help)
on_top_becomes no

# A close request that reaches the dialog in the instant it is being shown
# and placed is now and then lost on a busy machine; a user clicks again.
closed=no
for _ in 1 2 3; do
    "$PROBE" close "$about" || fail "could not ask About/Help to close"
    for _ in $(seq 20); do
        xwininfo -id "$about" 2>/dev/null | grep -q 'Map State: IsViewable' || { closed=yes; break 2; }
        sleep 0.1
    done
done
[ "$closed" = yes ] || fail "About/Help did not close when asked three times"
on_top_becomes yes
kill -0 "$pid" || fail "the program ended"
echo "about stacking: ok"
