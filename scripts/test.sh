#!/usr/bin/env bash
# Set-up, build as the package is built (scripts/build.sh), then run every
# test. With --sanitize the suite is built and run under the address and
# undefined-behaviour sanitizers instead (in build-sanitize/, or
# $SANITIZE_BUILD_DIR, with debugging information), so a fault that only
# shows as memory damage fails a test instead of passing by luck.
# JOBS: compilers and tests run at once (all cores unless given).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
sanitize=0
for arg in "$@"; do
  case "$arg" in
    --sanitize) sanitize=1 ;;
    *) echo "usage: $0 [--sanitize]" >&2; exit 2 ;;
  esac
done
"$here/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
if [ "$sanitize" -eq 0 ]; then
  "$here/scripts/build.sh"
  cd "${BUILD_DIR:-$here/build}"
  ctest --output-on-failure -j"${JOBS:-$(nproc)}"
else
  export BUILD_DIR="${SANITIZE_BUILD_DIR:-$here/build-sanitize}"
  BUILD_TYPE=RelWithDebInfo KORAMUND_SANITIZE=ON "$here/scripts/build.sh"
  # Leaks are not checked: Qt, fontconfig and FluidSynth keep caches for the
  # life of the process that the leak checker would report. Strict string
  # checks stay off: with them libxkbcommon's own strndup on the X keymap
  # aborts the window program before our code runs.
  export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
  cd "$BUILD_DIR"
  ctest --output-on-failure -j"${JOBS:-$(nproc)}"
fi
