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
manual=$PREFIX/share/man/man1/lexidot.1.gz

desktop-file-validate "$desktop" || fail "desktop entry rejected"
appstreamcli validate --no-net "$metainfo" >/dev/null || fail "metainfo rejected: $(appstreamcli validate --no-net "$metainfo")"
grep -qx 'Name=Lexidot' "$desktop" || fail "entry not named Lexidot"
grep -qx "Icon=$ID" "$desktop" || fail "entry names another icon"
grep -qx 'Categories=Utility;' "$desktop" || fail "entry not in Utility"
grep -q '^Keywords=.*spelling;.*dictionary;' "$desktop" || fail "entry lacks the keywords"
grep -q "<launchable type=\"desktop-id\">$ID.desktop</launchable>" "$metainfo" || fail "metainfo launches another entry"
grep -q '<image[^>]*>https://[^<]*/screenshot.png</image>' "$metainfo" || fail "metainfo shows no screenshot"
grep -q '<svg' "$icon" || fail "no SVG icon"
zcat "$manual" | grep -q '^\.TH LEXIDOT 1' || fail "no manual page"
# Every variable that chooses the dictionary is named where a user looks first.
for variable in ASPELL_CONF LANGUAGE LC_ALL LC_MESSAGES LANG; do
    zcat "$manual" | sed -n '/^\.SH ENVIRONMENT/,/^\.SH FILES/p' | grep -q "$variable" \
        || fail "the manual's ENVIRONMENT lacks $variable"
done
zcat "$manual" | grep -q 'aspell\.conf' || fail "the manual names no Aspell configuration file"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "metainfo names no licence"
grep -q '<control>keyboard</control>' "$metainfo" || fail "metainfo does not say the keyboard is enough"
grep -q '<release [^>]*>' "$metainfo" && grep -q '<description>' <(sed -n '/<releases>/,/<\/releases>/p' "$metainfo") \
    || fail "metainfo's release has no notes"
echo "install: ok"
