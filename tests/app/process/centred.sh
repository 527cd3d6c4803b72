#!/usr/bin/env bash
# Under a window manager that frames windows (openbox), both windows stand at
# the centre of the screen when first shown, frame and all, not just their
# client areas.
source "$(dirname "$0")/session.sh"

start_window_manager

# check_centred WINDOW NAME: the frame's centre lies within 2 pixels of the screen's.
check_centred() {
    local window=$1 name=$2 x y w h left right top bottom
    # The frame arrives after the window shows, and the window is centred again then.
    sleep 0.5
    read -r x y w h < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}')
    read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    [ -n "$top" ] && [ "$top" -gt 0 ] || fail "$name has no frame: $(xprop -id "$window" _NET_FRAME_EXTENTS)"
    local centre_x=$(((x - left) * 2 + w + left + right)) centre_y=$(((y - top) * 2 + h + top + bottom))
    local screen_x screen_y
    read -r screen_x screen_y < <(xwininfo -root | awk '/^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print w, h}')
    local dx=$((centre_x - screen_x)) dy=$((centre_y - screen_y))
    # Doubled coordinates: 4 is 2 pixels.
    [ ${dx#-} -le 4 ] && [ ${dy#-} -le 4 ] \
        || fail "$name's frame is off the centre by $((dx / 2)), $((dy / 2)) (client $x,$y ${w}x$h, frame $left $right $top $bottom)"
}

start_lexidot pid
window=$(wait_window Lexidot)
check_centred "$window" "the main window"

sleep 0.5 # connected
xdotool mousemove --window "$window" 90 30 click 3
sleep 0.3
xdotool key Up Return # the last item of the menu: About/Help
about=$(wait_window About/Help)
check_centred "$about" "About/Help"
echo "centred: ok"
