#!/usr/bin/env bash
# Remakes docs/screenshot.png: Lexidot under a private X server, showing the
# suggestions for a misspelt word. Needs ImageMagick's import (package imagemagick).
set -euo pipefail
cd "$(dirname "$0")/.."
source tests/app/process/session.sh "${1:-build/app/lexidot}"

start_lexidot pid
window=$(wait_window Lexidot)
sleep 0.5
xdotool windowfocus --sync "$window"
xdotool type --delay 50 "recieve"
xdotool key Return
sleep 0.5
import -window "$window" docs/screenshot.png
echo "docs/screenshot.png"
