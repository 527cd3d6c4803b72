#!/usr/bin/env bash
# The long run of the main window on the X11 platform, under a private X
# server, with the X11 clipboard reader and other programs taking the
# clipboard among the user's actions: ones that never answer, die half-way
# or send without end (the process tests' clipboard_owner). Its bars: the
# heap, as in the offscreen run, and no paste from such a program keeps the
# window waiting for 1.5 s or more. Needs a build with the tests
# (clipboard_owner) and the benchmarks; 20,000 actions take some 8 minutes
# on a busy machine of two cores.
# Usage: bench/soak-x11.sh [BUILD_DIR [SOAK_OPTIONS...]], e.g. bench/soak-x11.sh build --actions 20000
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
shift || true
soak=$build/bench/bench_soak_main_window
owner=$build/tests/app/clipboard_owner
[ -x "$soak" ] && [ -x "$owner" ] || { echo "build $soak and $owner first" >&2; exit 2; }

# A private X server, home and runtime folder, as for the process tests.
source "$root/tests/app/process/session.sh" "$soak"
"$soak" --foreign-owners "$owner" "$@"
