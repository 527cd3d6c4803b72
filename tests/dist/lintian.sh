#!/usr/bin/env bash
# Debian's own checker finds nothing to mend in the .deb: no error and no
# warning. Informational tags are listed, not failed on.
BUILD=${1:?usage: lintian.sh BUILD_DIR}
source "$(dirname "$0")/../app/process/session.sh" /nonexistent

cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK/package" >"$WORK/cpack.log" 2>&1 \
    || fail "cpack failed: $(cat "$WORK/cpack.log")"
deb=$(ls "$WORK"/package/lexidot_*.deb) || fail "no lexidot_*.deb"

# lintian warns when it runs as root, as CI does; that is no finding of the package's.
lintian --fail-on error,warning --display-info "$deb" >"$WORK/lintian.log" 2>&1 \
    || fail "lintian: $(grep -v 'running with root privileges' "$WORK/lintian.log")"
echo "lintian: ok ($(grep -c '^I:' "$WORK/lintian.log") informational tags)"
