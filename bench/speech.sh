#!/usr/bin/env bash
# What speech adds to the program, under a private X server with a private
# speech-dispatcher whose voice writes to a file: bench_speaker's figures in
# one process; then, for the program and for a BASELINE build without speech
# when one is given, the median time from the start to the window shown, the
# dynamic loader's share of it, and the resident memory once a word is
# checked; for the program also the time from Ctrl+S to the word reaching
# speech-dispatcher, and the resident memory with the engine started.
# Usage: bench/speech.sh [BUILD_DIR [BASELINE_LEXIDOT [RUNS]]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
baseline=${2:-}
runs=${3:-10}
program=$build/app/lexidot
[ -x "$program" ] && [ -x "$build/bench/bench_speaker" ] || { echo "build $program and bench_speaker first" >&2; exit 2; }

source "$root/tests/app/process/session.sh" "$program"
source "$root/tests/app/process/speech_to_file.sh"
start_window_manager
start_speech_to_file
"$build/bench/bench_speaker"

now_ms() { echo $(($(date +%s%N) / 1000000)); }
resident_mb() { awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# measure BINARY SPEAKS: one start, check and (when SPEAKS) word said; prints
# "shown_ms resident_mb [said_ms resident_with_engine_mb]".
measure() {
    local binary=$1 speaks=$2 start pid window shown said=""
    : >"$SAID"
    start=$(now_ms)
    "$binary" >>"$WORK/lexidot.log" 2>&1 &
    pid=$!
    until window=$(xdotool search --onlyvisible --name '^Lexidot$' 2>/dev/null | head -n 1) && [ -n "$window" ]; do :; done
    shown=$(($(now_ms) - start))
    xdotool windowfocus --sync "$window"
    sleep 0.5 # the engine connects 100 ms after the window shows
    xdotool type --delay 20 recieve
    xdotool key Return
    sleep 0.3
    local checked
    checked=$(resident_mb "$pid")
    if [ "$speaks" = 1 ]; then
        start=$(now_ms)
        xdotool key ctrl+s
        wait_said "en|recieve"
        said="$(($(now_ms) - start)) $(sleep 0.3; resident_mb "$pid")"
    fi
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$shown $checked $said"
}

# loader_ms BINARY: the dynamic loader's start-up time, where no display ends the program at once.
loader_ms() {
    local mhz
    mhz=$(awk -F': ' '/^cpu MHz/ { print $2; exit }' /proc/cpuinfo)
    for _ in $(seq "$runs"); do
        env -u DISPLAY LD_DEBUG=statistics "$1" 2>&1 | awk -v mhz="$mhz" \
            '/total startup time in dynamic loader/ { printf "%.2f\n", $(NF - 1) / (mhz * 1000) }'
    done | median
}

# The runs of the program and of the baseline take turns, so that a busy
# machine weighs on both alike.
for _ in $(seq "$runs"); do
    measure "$program" 1 >>"$WORK/program.runs"
    [ -z "$baseline" ] || measure "$baseline" 0 >>"$WORK/baseline.runs"
done

# report NAME BINARY RUNS_FILE
report() {
    local name=$1 binary=$2 results=$3
    echo "$name ($runs runs, medians):"
    echo "  start to window shown       $(cut -d' ' -f1 "$results" | median) ms"
    echo "  of it the dynamic loader    $(loader_ms "$binary") ms"
    echo "  resident after a check      $(cut -d' ' -f2 "$results" | median) MB"
    if [ -n "$(cut -d' ' -f3 "$results" | head -n 1)" ]; then
        echo "  Ctrl+S to the word said     $(cut -d' ' -f3 "$results" | median) ms (the first word: the engine starts)"
        echo "  resident once it has spoken $(cut -d' ' -f4 "$results" | median) MB"
    fi
}

report "the program" "$program" "$WORK/program.runs"
[ -z "$baseline" ] || report "the baseline" "$baseline" "$WORK/baseline.runs"
