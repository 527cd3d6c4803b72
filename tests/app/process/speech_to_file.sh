# Sourced after session.sh: start_speech_to_file starts a private
# speech-dispatcher whose only voice is espeak-ng writing to $SOUND, through
# speech-dispatcher's generic module, which also notes the language and the
# text of each message in $SAID, a line "language|text" each.
SAID="$WORK/said.txt"
SOUND="$WORK/said.wav"

start_speech_to_file() {
    mkdir -p "$WORK/speechd/modules"
    # The module opens a sound device it does not use: libao's null one.
    cat >"$WORK/speechd/speechd.conf" <<EOF
AudioOutputMethod "libao"
AddModule "file" "sd_generic" "file.conf"
DefaultModule file
EOF
    # $LANGUAGE is the voice's language as speech-dispatcher maps it below.
    cat >"$WORK/speechd/modules/file.conf" <<EOF
GenericExecuteSynth "printf '%s|%s\\\\n' \$LANGUAGE \\'\$DATA\\' >>$SAID; printf %s \\'\$DATA\\' | espeak-ng -v \$LANGUAGE --stdin -w $SOUND"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "de" "de" "utf-8"
AddVoice "en" "MALE1" "en"
AddVoice "de" "MALE1" "de"
EOF
    echo "default_driver=null" >"$HOME/.libao"
    speech-dispatcher --run-single --timeout 0 --config-dir "$WORK/speechd" --log-dir "$WORK/speechd" \
        >"$WORK/speechd.out" 2>&1 &
    PIDS+=($!)
    for _ in $(seq 50); do
        [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && return 0
        sleep 0.1
    done
    fail "speech-dispatcher did not start: $(cat "$WORK/speechd.out")"
}

# wait_said LINE: waits until the module has been given LINE ("language|text").
wait_said() {
    for _ in $(seq 200); do
        grep -qxF "$1" "$SAID" 2>/dev/null && return 0
        sleep 0.05
    done
    fail "speech-dispatcher was not given '$1'; it was given: [$(paste -sd '|' "$SAID" 2>/dev/null)]; log: $(cat "$WORK/lexidot.log")"
}
