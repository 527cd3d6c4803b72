#!/usr/bin/env bash
# cpack -G DEB makes a package whose dependencies come from the libraries the
# program links plus the English dictionary, which recommends the Wayland
# platform plugin, the word lists that order the suggestions and the speech
# engines, and whose program starts. The package is unpacked with
# dpkg-deb -x rather than installed, so the test leaves the system alone.
BUILD=${1:?usage: package.sh BUILD_DIR}
source "$(dirname "$0")/../app/process/session.sh" /nonexistent

cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK/package" >"$WORK/cpack.log" 2>&1 \
    || fail "cpack failed: $(cat "$WORK/cpack.log")"
deb=$(ls "$WORK"/package/lexidot_*.deb) || fail "no lexidot_*.deb"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libaspell15 aspell-en; do
    grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
[ "$(dpkg-deb -f "$deb" Recommends)" = "qt6-wayland, scowl, wordnet-base, dict-gcide, festlex-cmu, qt6-speech-speechd-plugin, speech-dispatcher, speech-dispatcher-espeak-ng, qt6-speech-flite-plugin" ] \
    || fail "Recommends: $(dpkg-deb -f "$deb" Recommends)"
[ "$(dpkg-deb -f "$deb" Suggests)" = "onboard-data" ] || fail "Suggests: $(dpkg-deb -f "$deb" Suggests)"
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/lexidot ./usr/share/applications/io.github.lexidot.Lexidot.desktop \
    ./usr/share/metainfo/io.github.lexidot.Lexidot.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/io.github.lexidot.Lexidot.svg ./usr/share/man/man1/lexidot.1.gz \
    ./usr/share/doc/lexidot/copyright ./usr/share/doc/lexidot/changelog.gz; do
    grep -q " $path\$" <<<"$contents" || fail "package lacks $path"
done

dpkg-deb -x "$deb" "$WORK/root"
LEXIDOT=$WORK/root/usr/bin/lexidot
start_lexidot pid
wait_window Lexidot >/dev/null
echo "package: ok ($(basename "$deb"))"
