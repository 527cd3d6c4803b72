#!/usr/bin/env bash
# cmake --install puts the program and what a desktop needs to list it into
# the prefix, and the desktop's own validators accept the entry and metainfo.
set -euo pipefail
BUILD=${1:?usage: install.sh BUILD_DIR}
ID=io.github.lexidot.Lexidot
PREFIX=$(mktemp -d)
trap 'rm -rf "$PREFIX"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$BUILD" --prefix "$PREFIX" >/dev/null

[ -x "$PREFIX/bin/lexidot" ] || fail "no program in bin/"
desktop=$PREFIX/share/applications/$ID.desktop
metainfo=$PREFIX/share/metainfo/$ID.metainfo.xml
icon=$PREFIX/share/icons/hicolor/scalable/apps/$ID.svg
manual=$PREFIX/share/man/man1/lexidot.1

desktop-file-validate "$desktop" || fail "desktop entry rejected"
appstreamcli validate --no-net "$metainfo" >/dev/null || fail "metainfo rejected: $(appstreamcli validate --no-net "$metainfo")"
grep -qx 'Name=Lexidot' "$desktop" || fail "entry not named Lexidot"
grep -qx "Icon=$ID" "$desktop" || fail "entry names another icon"
grep -qx 'Categories=Utility;' "$desktop" || fail "entry not in Utility"
grep -q '^Keywords=.*spelling;.*dictionary;' "$desktop" || fail "entry lacks the keywords"
grep -q "<launchable type=\"desktop-id\">$ID.desktop</launchable>" "$metainfo" || fail "metainfo launches another entry"
grep -q '<image[^>]*>https://[^<]*/screenshot.png</image>' "$metainfo" || fail "metainfo shows no screenshot"
grep -q '<svg' "$icon" || fail "no SVG icon"
grep -q '^\.TH LEXIDOT 1' "$manual" || fail "no manual page"
echo "install: ok"
