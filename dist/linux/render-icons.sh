#!/usr/bin/env bash
# Renders the window icon's PNG sizes, which the program embeds, from the SVG
# that desktops use, so that the window needs no SVG support in Qt.
# Needs rsvg-convert (package librsvg2-bin); run it after changing the SVG.
set -euo pipefail
cd "$(dirname "$0")/../.."
for size in 32 64 128; do
    rsvg-convert -w "$size" -h "$size" dist/linux/io.github.lexidot.Lexidot.svg -o "app/icons/lexidot-$size.png"
done
