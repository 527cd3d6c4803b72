#!/usr/bin/env bash
# In a Wayland session that offers XWayland, the program runs as an X11
# window, where its request to stay on top can be honoured. The compositor is
# a headless weston with its X window manager, which does not keep the
# stay-on-top state itself, so that state is checked under Xvfb elsewhere.
NO_XVFB=1
source "$(dirname "$0")/session.sh"

weston --backend=headless-backend.so --xwayland --socket=lexidot-wayland --idle-time=0 \
    --log="$WORK/weston.log" >/dev/null 2>&1 &
PIDS+=($!)
for _ in $(seq 100); do
    display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$WORK/weston.log" 2>/dev/null | tail -n 1) || true
    [ -n "$display" ] && [ -S "$XDG_RUNTIME_DIR/lexidot-wayland" ] && break
    sleep 0.1
done
[ -n "$display" ] || fail "weston did not start: $(cat "$WORK/weston.log")"

export DISPLAY=$display WAYLAND_DISPLAY=lexidot-wayland XDG_SESSION_TYPE=wayland
unset QT_QPA_PLATFORM
start_lexidot pid
# XWayland starts with the first X client, so the window may take a moment.
window=$(wait_window Lexidot 20)
xprop -id "$window" WM_CLASS | grep -q '"lexidot"' || fail "window $window is not Lexidot's: $(xprop -id "$window")"
echo "Wayland with XWayland: ok (X11 window $window on $display)"
