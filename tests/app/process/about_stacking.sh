#!/usr/bin/env bash
# While About/Help is shown, the main window gives up its always-on-top place,
# so that About/Help stands above it; it takes the place back once About/Help
# closes. Under a window manager (openbox), as the window's state says.
source "$(dirname "$0")/session.sh"
PROBE=${2:?usage: about_stacking.sh path/to/lexidot path/to/clipboard_owner}

openbox --sm-disable --config-file /dev/null >"$WORK/openbox.log" 2>&1 &
PIDS+=($!)
for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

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

"$PROBE" close "$about" || fail "could not ask About/Help to close"
for _ in $(seq 30); do
    xwininfo -id "$about" | grep -q 'Map State: IsViewable' || break
    sleep 0.1
done
on_top_becomes yes
kill -0 "$pid" || fail "the program ended"
echo "about stacking: ok"
