#!/usr/bin/env bash
# The zip that a Windows user unpacks, made by cpack and tried as it comes:
# the whole program's process test once more, from the unpacked folder in an
# empty Wine prefix. Prints the zip's size.
#
# Usage: wine_package.sh path/to/wine64 BUILD_DIR path/to/fake-word-server.exe
set -euo pipefail

WINE=${1:?usage: wine_package.sh WINE64 BUILD_DIR FAKE-WORD-SERVER.EXE}
BUILD=$(realpath "${2:?}")
SERVER=${3:?}
WORK=$(mktemp -d "$BUILD/package-test.XXXXXX")
trap 'rm -rf "$WORK"' EXIT

cpack --config "$BUILD/CPackConfig.cmake" -G ZIP -B "$WORK" >"$WORK/cpack.log" 2>&1 || {
    cat "$WORK/cpack.log" >&2
    exit 1
}
zip=$(find "$WORK" -maxdepth 1 -name 'lexidot-*-win64.zip')
[ -n "$zip" ] || { echo "FAIL: cpack made no zip" >&2; exit 1; }
echo "package: $(basename "$zip"), $(($(stat -c %s "$zip") / 1024)) KiB"
python3 -m zipfile -e "$zip" "$WORK/unpacked"
exe=$(find "$WORK/unpacked" -name lexidot.exe)
echo "unpacked: $(cd "$(dirname "$exe")" && find . -type f | sort | tr '\n' ' ')"
# The fake server stands in for the word processor, which is not in the package.
bash "$(dirname "$0")/wine_program.sh" "$WINE" "$exe" "$SERVER"
