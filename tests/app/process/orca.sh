#!/usr/bin/env bash
# What a blind user hears, with Orca itself as the judge: Orca runs with
# speech-dispatcher and espeak-ng (sound to libao's null device), and its
# debug log tells what it spoke after each key. The answer of a check by
# Enter or Ctrl+V, and the confirmation of a copy by Ctrl+C or a double-click,
# must be spoken while the focus stays where it is.
for tool in orca speech-dispatcher espeak-ng; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (see debian-packages-test.txt)"
        exit 77
    fi
done
if [ -z "${LEXIDOT_SESSION_BUS:-}" ]; then
    LEXIDOT_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/session.sh"

start_window_manager

# speech-dispatcher with a configuration of its own: espeak-ng speaks, and
# libao sends the sound nowhere.
mkdir -p "$WORK/speechd/modules"
cat >"$WORK/speechd/speechd.conf" <<'EOF'
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
EOF
: >"$WORK/speechd/modules/espeak-ng.conf"
echo "default_driver=null" >"$HOME/.libao"
speech-dispatcher --run-single --timeout 0 --config-dir "$WORK/speechd" --log-dir "$WORK/speechd" \
    >"$WORK/speechd.out" 2>&1 &
PIDS+=($!)
for _ in $(seq 50); do
    [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && break
    sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] || fail "speech-dispatcher did not start: $(cat "$WORK/speechd.out")"

# Orca writes its debug log in blocks; line buffering lets each utterance be
# read as soon as it is spoken.
ORCA_LOG="$WORK/orca.log"
mkdir -p "$WORK/orca"
cat >"$WORK/orca/orca-customizations.py" <<'EOF'
import orca.debug
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
EOF
# Orca allows one of it for each user: another test's Orca is waited out.
for _ in $(seq 200); do
    pgrep -u "$(id -u)" -x orca >/dev/null || break
    sleep 0.1
done
if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "SKIP: another Orca is running for this user, and Orca allows only one"
    exit 77
fi
# No braille display is there to look for.
orca --disable braille --user-prefs "$WORK/orca" --debug-file "$ORCA_LOG" >"$WORK/orca.out" 2>&1 &
PIDS+=($!)
ORCA_PID=$!

# spoken_since LINE: what Orca spoke after line LINE of its log, one utterance a line.
spoken_since() {
    tail -n +"$(($1 + 1))" "$ORCA_LOG" 2>/dev/null | sed -nE "s/.*SPEECH OUTPUT: '(.*)' ?(\{.*)?\$/\1/p"
}

# wait_spoken LINE PATTERN SECONDS WHAT: waits until Orca has spoken an utterance
# that matches PATTERN (an extended regular expression) since line LINE.
wait_spoken() {
    local start=$1 pattern=$2 seconds=$3 what=$4
    for _ in $(seq $((seconds * 10))); do
        spoken_since "$start" | grep -qxE "$pattern" && return 0
        sleep 0.1
    done
    fail "$what: Orca did not speak /$pattern/ within ${seconds}s; it spoke: [$(spoken_since "$start" | paste -sd '|')]"
}

# after_spoken PATTERN ACTION...: runs ACTION and waits for Orca to speak
# PATTERN, alone or as a notification; STEP_START is the log's line before it.
after_spoken() {
    local pattern=$1
    shift
    STEP_START=$(wc -l <"$ORCA_LOG")
    "$@"
    wait_spoken "$STEP_START" "(notification )?($pattern)\\.?" 10 "after '$*'"
}

# focus_stayed: Orca's focus is where it was before the last step.
focus_stayed() {
    local moved
    moved=$(tail -n +"$((STEP_START + 1))" "$ORCA_LOG" | grep -m 1 "ORCA: Changing locusOfFocus") || return 0
    fail "the focus moved: $moved"
}

# Orca takes some seconds to start, more on a busy machine.
for _ in $(seq 300); do
    spoken_since 0 | grep -qx "Screen reader on\\." && break
    kill -0 "$ORCA_PID" 2>/dev/null || fail "Orca ended at its start: $(cat "$WORK/orca.out")"
    sleep 0.1
done
spoken_since 0 | grep -qx "Screen reader on\\." || fail "Orca did not start within 30s: $(tail -n 20 "$ORCA_LOG")"
grep -q "SPEECH DISPATCHER: Speaking" "$ORCA_LOG" || fail "Orca speaks without speech-dispatcher: $(cat "$WORK/orca.out")"

start=$(wc -l <"$ORCA_LOG")
start_lexidot pid
window=$(wait_window Lexidot)
xdotool windowfocus --sync "$window"
wait_spoken "$start" ".*Word to check.*" 15 "once the window shows"
sleep 0.5 # the engine connects 100 ms after the window shows

check() { xdotool key --clearmodifiers ctrl+a; xdotool type --delay 20 "$1"; xdotool key Return; }
paste_check() { printf '%s' "$1" | xclip -selection clipboard; xdotool key --clearmodifiers ctrl+v; }

after_spoken "[0-9]+ suggestions, the first: the" check teh && focus_stayed
after_spoken "Correct!" check hello && focus_stayed
after_spoken "Sorry, No Suggestions" check xqzjkwvqqq && focus_stayed
after_spoken "[0-9]+ suggestions, the first: receive" paste_check recieve && focus_stayed
# In the list, Down selects the first row, and Ctrl+C copies it.
after_spoken "Result" xdotool key Tab
after_spoken "receive copied" xdotool key Down ctrl+c && focus_stayed
# The first row lies just below the input box.
after_spoken "This Word Now In Clipboard" xdotool mousemove --window "$window" 40 28 click --repeat 2 --delay 100 1
echo "orca: ok; Orca spoke: [$(spoken_since 0 | paste -sd '|')]"
