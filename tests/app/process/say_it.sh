#!/usr/bin/env bash
# "Say It" through a real speech-dispatcher, a private one whose voice writes
# to a file (speech_to_file.sh). The menu item and its key say the typed word
# in the dictionary's language, the list's item says the chosen row, "Spell It
# Out" says the letters; and once the engine's thread runs, losing the display
# still ends the program with code 0.
for tool in speech-dispatcher espeak-ng; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (see debian-packages.txt)"
        exit 77
    fi
done
if [ -z "$(find /usr/lib -path '*/qt6/plugins/texttospeech/libqtexttospeech_speechd.so' -print -quit)" ]; then
    echo "SKIP: Qt's speech-dispatcher plugin is not installed (qt6-speech-speechd-plugin)"
    exit 77
fi
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/speech_to_file.sh"
start_speech_to_file

# start_and_connect: starts the program and waits until its engine has connected.
start_and_connect() {
    start_lexidot pid
    window=$(wait_window Lexidot)
    xdotool windowfocus --sync "$window"
    sleep 0.5 # the engine connects 100 ms after the window shows
}

# The voice speaks the dictionary's language, here another than the locale's
# (C, for which speech-dispatcher's engine finds no voice of its own).
if aspell dump dicts | grep -qx de_DE; then
    ASPELL_CONF="lang de_DE" start_and_connect
    xdotool type --delay 20 "Haus"
    xdotool key ctrl+s
    wait_said "de|Haus"
    kill "$pid"
    wait_exit "$pid" 10
fi

start_and_connect

# The input box's menu: its item before About/Help, which stays last.
xdotool key ctrl+a
xdotool type --delay 20 "recieve"
xdotool key Return
xdotool key shift+F10
sleep 0.5 # the menu opens
xdotool key Up Up Up Return # About/Help, Spell It Out, Say It
wait_said "en|recieve"
for _ in $(seq 50); do
    [ "$(head -c 4 "$SOUND" 2>/dev/null)" = RIFF ] && [ "$(stat -c %s "$SOUND")" -gt 1000 ] && break
    sleep 0.1
done
[ "$(head -c 4 "$SOUND" 2>/dev/null)" = RIFF ] || fail "espeak-ng wrote no sound"

# The keys: Spell It Out in the input box, then Say It in the list for the chosen row.
xdotool key ctrl+shift+s
wait_said "en|r, e, c, i, e, v, e"
xdotool key Tab Down ctrl+s
wait_said "en|receive"

# The engine's thread is running now; the display goes away under it.
xdotool key ctrl+shift+s
kill "${PIDS[0]}" # the Xvfb
wait_exit "$pid" 10
[ "$EXIT_CODE" = 0 ] || fail "exited with $EXIT_CODE after the display was lost: $(cat "$WORK/lexidot.log")"
echo "say it: ok; speech-dispatcher was given: [$(paste -sd '|' "$SAID")]"
