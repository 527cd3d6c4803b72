# Sourced by the process tests: a private X server, a private runtime folder
# and home, and helpers to start the real program and find its windows.
# Everything started here is ended when the test exits.
set -euo pipefail

LEXIDOT=${1:?usage: test.sh path/to/lexidot}
WORK=$(mktemp -d)
PIDS=()

cleanup() {
    local status=$?
    for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    # In the sanitizer build, a finding in the program fails the test even
    # when nothing the test looks at showed it.
    if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$WORK/lexidot.log" 2>/dev/null; then
        echo "FAIL: sanitizer finding; log:" >&2
        cat "$WORK/lexidot.log" >&2
        status=1
    fi
    rm -rf "$WORK"
    exit "$status"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

start_xvfb() {
    # -displayfd picks a free display and writes its number once it is ready;
    # a server that lost a race for its display is started again.
    for attempt in 1 2 3; do
        : >"$WORK/display"
        Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset -fbdir "$WORK" 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
        PIDS+=($!)
        for _ in $(seq 100); do
            [ -s "$WORK/display" ] && break
            sleep 0.1
        done
        if [ -s "$WORK/display" ]; then
            export DISPLAY=":$(head -n 1 "$WORK/display")"
            SCREEN_FILE="$WORK/Xvfb_screen0" # the screen's pixels, as an XWD file
            xdpyinfo >/dev/null 2>&1 && return 0
        fi
        kill "${PIDS[-1]}" 2>/dev/null || true
    done
    fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
}

mkdir -p "$WORK/runtime" "$WORK/home"
chmod 700 "$WORK/runtime"
export XDG_RUNTIME_DIR="$WORK/runtime" HOME="$WORK/home" LANG=C.UTF-8 LC_ALL=C.UTF-8
export QT_QPA_PLATFORM=xcb
unset ASPELL_CONF LANGUAGE # the dictionary is en_US, whatever the machine's user likes
# A test that brings its own display server sets NO_XVFB=1 before sourcing.
[ "${NO_XVFB:-}" = 1 ] || start_xvfb

# start_lexidot VAR [ARGS...]: starts the program in the background; its pid goes into VAR.
start_lexidot() {
    local var=$1
    shift
    "$LEXIDOT" "$@" >>"$WORK/lexidot.log" 2>&1 &
    PIDS+=($!)
    printf -v "$var" '%s' "$!"
}

# start_window_manager: starts openbox and waits until it says which window
# states it supports; Qt reads that list when the program connects, and
# without _NET_WM_STATE_ABOVE in it no window asks to stay on top.
start_window_manager() {
    openbox --sm-disable --config-file /dev/null >"$WORK/openbox.log" 2>&1 &
    PIDS+=($!)
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_WM_STATE_ABOVE && return 0
        sleep 0.1
    done
    fail "openbox did not start within 10s; log: $(cat "$WORK/openbox.log")"
}

# wait_window TITLE [SECONDS]: prints the id of the first window titled TITLE.
wait_window() {
    local title=$1 seconds=${2:-10} id=""
    for _ in $(seq $((seconds * 10))); do
        id=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1) || true
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    fail "no window titled '$title' within ${seconds}s; log: $(cat "$WORK/lexidot.log")"
}

# wait_clipboard TEXT: prints the clipboard's text as soon as it is TEXT, or
# what it holds after 3 s.
wait_clipboard() {
    local copied=""
    for _ in $(seq 30); do
        copied=$(xclip -selection clipboard -o 2>/dev/null) || true
        [ "$copied" = "$1" ] && break
        sleep 0.1
    done
    printf '%s' "$copied"
}

# wait_exit PID SECONDS: waits for PID to end; its exit code goes into EXIT_CODE.
wait_exit() {
    local pid=$1 seconds=$2
    for _ in $(seq $((seconds * 10))); do
        if ! kill -0 "$pid" 2>/dev/null; then
            EXIT_CODE=0
            wait "$pid" || EXIT_CODE=$?
            return 0
        fi
        sleep 0.1
    done
    fail "process $pid still running after ${seconds}s"
}
