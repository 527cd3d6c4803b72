#!/usr/bin/env bash
# The main window asks to stay on top, cannot be resized, is titled "Lexidot"
# and shows the program's icon.
source "$(dirname "$0")/session.sh"

start_lexidot pid
window=$(wait_window Lexidot)
props=$(xprop -id "$window")

grep -q '_NET_WM_STATE(ATOM) = .*_NET_WM_STATE_ABOVE' <<<"$props" || fail "not on top: $props"
grep -q '^_NET_WM_NAME(UTF8_STRING) = "Lexidot"$' <<<"$props" || fail "title: $props"
grep -q '^_NET_WM_ICON(CARDINAL) = ' <<<"$props" || fail "no icon: $props"
min=$(sed -n 's/^\s*program specified minimum size: //p' <<<"$props")
max=$(sed -n 's/^\s*program specified maximum size: //p' <<<"$props")
[ -n "$min" ] && [ "$min" = "$max" ] || fail "resizable: minimum '$min', maximum '$max'"
echo "window properties: ok ($min)"
