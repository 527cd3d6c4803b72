#!/usr/bin/env bash
# The whole program for Windows as a user meets it, under Wine: a private Xvfb
# with openbox, a fresh Wine prefix, and fake-word-server.exe registered as the
# word processor. Without a server the failure box ends the program; with it
# the window comes up on top, connects with the calls in their order, checks
# "teh" (list height included), copies a suggestion by a double-click, checks
# the first word of the clipboard on Ctrl+V, ignores a second start, and on
# close releases the document and quits the server. A call that the server
# fails is put to the user, and answered Yes during the connect it ends the
# program. Every call is compared with the server's own log.
# LEXIDOT_SCREENSHOTS=DIR keeps PNGs of the screen at the main steps.
#
# Usage: wine_program.sh path/to/wine64 path/to/lexidot.exe path/to/fake-word-server.exe
set -euo pipefail

WINE=${1:?usage: wine_program.sh WINE64 LEXIDOT.EXE FAKE-WORD-SERVER.EXE}
LEXIDOT=$(realpath "${2:?}")
SERVER=$(realpath "${3:?}")
HERE=$(dirname "$(realpath "$0")")
WORK=$(realpath "$(mktemp -d "$(dirname "$SERVER")/../wine-program.XXXXXX")")
PIDS=()

export WINEPREFIX=$WORK/prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export LANG=C.UTF-8 LC_ALL=C.UTF-8 HOME=$WORK/home
unset QT_QPA_PLATFORM
mkdir -p "$HOME"

cleanup() {
    local status=$?
    "$(dirname "$WINE")/wineserver" -k >/dev/null 2>&1 || true
    for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$WORK"
    exit "$status"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -s "$WORK/calls.log" ] && { echo "server log:" >&2; cat "$WORK/calls.log" >&2; }
    exit 1
}
step() { echo "== $*"; }

start_display() {
    : >"$WORK/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset -fbdir "$WORK" 3>"$WORK/display" \
        >"$WORK/xvfb.log" 2>&1 &
    PIDS+=($!)
    for _ in $(seq 100); do
        [ -s "$WORK/display" ] && break
        sleep 0.1
    done
    [ -s "$WORK/display" ] || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
    export DISPLAY=":$(head -n 1 "$WORK/display")"
    # An empty configuration, valid as XML: openbox shows a box of its own for one that is not.
    echo '<openbox_config xmlns="http://openbox.org/3.4/rc"/>' >"$WORK/openbox.xml"
    openbox --sm-disable --config-file "$WORK/openbox.xml" >"$WORK/openbox.log" 2>&1 &
    PIDS+=($!)
}

screenshot() {
    [ -n "${LEXIDOT_SCREENSHOTS:-}" ] || return 0
    mkdir -p "$LEXIDOT_SCREENSHOTS"
    python3 "$HERE/xwd_to_png.py" "$WORK/Xvfb_screen0" "$LEXIDOT_SCREENSHOTS/$1.png" 250 200 520 360
}

# wait_window TITLE [SECONDS]: prints the id of the first visible window titled TITLE.
wait_window() {
    local id=""
    for _ in $(seq $((${2:-30} * 10))); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    fail "no window titled '$1'"
}

# wait_exit PID SECONDS: waits for PID to end; its exit code goes into EXIT_CODE.
wait_exit() {
    for _ in $(seq $(($2 * 10))); do
        if ! kill -0 "$1" 2>/dev/null; then
            EXIT_CODE=0
            wait "$1" || EXIT_CODE=$?
            return 0
        fi
        sleep 0.1
    done
    fail "process $1 still running after $2 s"
}

# wait_log LINE: waits until the server's log has LINE as its last line.
wait_log() {
    for _ in $(seq 200); do
        [ "$(tail -n 1 "$WORK/calls.log" 2>/dev/null)" = "$1" ] && return 0
        sleep 0.1
    done
    fail "the server's log does not end with '$1'"
}

# log_is LINE...: the server's log holds exactly these lines since the last log_is; then it starts afresh.
log_is() {
    local expected
    expected=$(printf '%s\n' "$@")
    [ "$(cat "$WORK/calls.log")" = "$expected" ] || {
        diff <(echo "$expected") "$WORK/calls.log" >&2 || true
        fail "the server's calls differ from those expected"
    }
    : >"$WORK/calls.log"
}

client_height() { xwininfo -id "$1" | awk '/^  Height:/ { print $2 }'; }

start_lexidot() {
    "$WINE" "$LEXIDOT" >>"$WORK/lexidot.log" 2>&1 &
    PIDS+=($!)
    printf -v "$1" '%s' "$!"
}

register() { "$WINE" "$SERVER" /UnregServer && "$WINE" "$SERVER" /RegServer "$@" || fail "registration failed"; }

omitted9="omitted omitted omitted omitted omitted omitted omitted omitted omitted"
checked() { echo "CheckSpelling \"$1\" omitted false true $omitted9"; }
suggested() { echo "GetSpellingSuggestions \"$1\" omitted false omitted 0 $omitted9"; }
# The calls that read N suggestions one by one.
listed() {
    echo Count
    for i in $(seq "$1"); do printf '%s\n' "Item $i" "Name $i" "release SpellingSuggestion $i"; done
    echo "release SpellingSuggestions"
}

start_display
step "a fresh Wine prefix"
"$WINE" wineboot --init >/dev/null 2>&1
"$(dirname "$WINE")/wineserver" -w
export LEXIDOT_FAKE_WORD_LOG="Z:${WORK//\//\\}\\calls.log"

step "no server registered: the failure box, then the end with code 0"
start_lexidot pid
box=$(wait_window "Word Server Error" 60)
screenshot no-server
xdotool windowfocus --sync "$box" key Return
wait_exit "$pid" 20
[ "$EXIT_CODE" = 0 ] || fail "ended with $EXIT_CODE after the failure box"

step "with the fake server: the window on top, connected in order"
register
start_lexidot pid
window=$(wait_window Lexidot 60)
xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "the window is not kept above others"
wait_log "release Documents"
log_is "create Application object" "query _Application" "put WindowState 2" "put Visible false" "get Documents" \
    "Documents.Add omitted omitted omitted omitted" "release Documents"
sleep 0.5
hidden_height=$(client_height "$window")

step "teh and Enter: the server's suggestions, the list four rows high"
xdotool windowfocus --sync "$window" type --delay 50 teh
xdotool key Return
wait_log "release SpellingSuggestions"
mapfile -t reads < <(listed 5)
log_is "$(checked teh)" "$(suggested teh)" "${reads[@]}"
sleep 0.5
screenshot suggestions
# At 96 dots per inch the list of four rows or more is 59 pixels high from its top at 21, where the hidden list
# left the window 39 high.
[ $(($(client_height "$window") - hidden_height)) = $((21 + 59 - 39)) ] ||
    fail "the window is $(client_height "$window") high with five suggestions, $hidden_height without"

step "a double-click puts the first suggestion on the clipboard"
xdotool mousemove --window "$window" 40 27 click --repeat 2 --delay 100 1
copied=""
for _ in $(seq 50); do
    copied=$(xclip -selection clipboard -o 2>/dev/null) || true
    [ "$copied" = the ] && break
    sleep 0.1
done
[ "$copied" = the ] || fail "the clipboard holds '$copied', not 'the'"
[ "$(client_height "$window")" = "$hidden_height" ] || fail "the list is still shown after the copy"
screenshot copied

step "wrd: two suggestions, the list two rows high"
xdotool mousemove --window "$window" 40 8 click 1
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 50 wrd
xdotool key Return
wait_log "release SpellingSuggestions"
mapfile -t reads < <(listed 2)
log_is "$(checked wrd)" "$(suggested wrd)" "${reads[@]}"
sleep 0.5
[ $(($(client_height "$window") - hidden_height)) = $((21 + 31 - 39)) ] ||
    fail "the window is $(client_height "$window") high with two suggestions, $hidden_height without"

step "Ctrl+V with 'teh cat' on the clipboard checks 'teh '"
printf 'teh cat' | xclip -selection clipboard
xdotool windowfocus --sync "$window" key --clearmodifiers ctrl+v
wait_log "release SpellingSuggestions"
mapfile -t reads < <(listed 5)
log_is "$(checked "teh ")" "$(suggested "teh ")" "${reads[@]}"

step "a second start ends at once with code 0 and no second window"
start_lexidot second
wait_exit "$second" 30
[ "$EXIT_CODE" = 0 ] || fail "the second start ended with $EXIT_CODE"
[ "$(xdotool search --onlyvisible --name '^Lexidot$' | wc -l)" = 1 ] || fail "a second window"
[ ! -s "$WORK/calls.log" ] || fail "the second start reached the server"

step "closing releases the document, then quits the server"
xdotool windowfocus --sync "$window" key alt+F4
wait_exit "$pid" 30
[ "$EXIT_CODE" = 0 ] || fail "ended with $EXIT_CODE after the close"
log_is "release Document" "Quit omitted omitted omitted" "release Application"

step "a failing CheckSpelling: the HRCHECK box; No goes on to the suggestions"
register /Fail:CheckSpelling
start_lexidot pid
window=$(wait_window Lexidot 60)
wait_log "release Documents"
: >"$WORK/calls.log"
xdotool windowfocus --sync "$window" type --delay 50 cat
xdotool key Return
box=$(wait_window "HRCHECK: " 30)
screenshot hrcheck
xdotool windowfocus --sync "$box" key n
wait_log "release SpellingSuggestions"
mapfile -t reads < <(listed 4)
log_is "$(checked cat)" "$(suggested cat)" "${reads[@]}"
xdotool windowfocus --sync "$window" key alt+F4
wait_exit "$pid" 30

step "a failing Documents.Add answered Yes: the HRCHECK box, then the failure box, then the end"
register /Fail:Documents.Add
start_lexidot pid
box=$(wait_window "HRCHECK: " 60)
xdotool windowfocus --sync "$box" key y
box=$(wait_window "Word Server Error" 30)
xdotool windowfocus --sync "$box" key Return
wait_exit "$pid" 30
[ "$EXIT_CODE" = 0 ] || fail "ended with $EXIT_CODE after the failed connect"
"$WINE" "$SERVER" /UnregServer
echo "wine program: ok"
