#!/usr/bin/env bash
# Where only a Wayland compositor can be reached, the program runs as a
# Wayland window, titled and named after its desktop entry, instead of
# giving up for want of an X display.
NO_XVFB=1
source "$(dirname "$0")/session.sh"

weston --backend=headless-backend.so --socket=lexidot-wayland --idle-time=0 --log="$WORK/weston.log" >/dev/null 2>&1 &
PIDS+=($!)
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/lexidot-wayland" ] && break
    sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/lexidot-wayland" ] || fail "weston did not start: $(cat "$WORK/weston.log")"

unset DISPLAY QT_QPA_PLATFORM
export WAYLAND_DISPLAY=lexidot-wayland XDG_SESSION_TYPE=wayland WAYLAND_DEBUG=client
start_lexidot pid
# The client's protocol log shows the window's requests to the compositor.
for _ in $(seq 100); do
    grep -q 'xdg_toplevel@[0-9]*\.set_title("Lexidot")' "$WORK/lexidot.log" && break
    sleep 0.1
done
grep -q 'xdg_toplevel@[0-9]*\.set_title("Lexidot")' "$WORK/lexidot.log" || fail "no Wayland window: $(tail -n 20 "$WORK/lexidot.log")"
grep -q 'xdg_toplevel@[0-9]*\.set_app_id("io.github.lexidot.Lexidot")' "$WORK/lexidot.log" \
    || fail "the window is not matched to the desktop entry: $(grep set_app_id "$WORK/lexidot.log")"
kill -0 "$pid" 2>/dev/null || fail "the program ended: $(tail -n 20 "$WORK/lexidot.log")"
echo "Wayland only: ok"
