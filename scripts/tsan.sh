#!/usr/bin/env bash
# Builds the suite with the thread sanitizer (in build-tsan/, or
# $TSAN_BUILD_DIR) and runs every test under it. What happens inside the
# libraries that are not built with the sanitizer is kept out by
# scripts/tsan.supp, compiled into every program; any other report fails
# its test.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${TSAN_BUILD_DIR:-$here/build-tsan}"
# JOBS: how many compilers and tests run at once (all cores unless given).
jobs="${JOBS:-$(nproc)}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
  -DKORAMUND_TSAN=ON >/dev/null
cmake --build "$build" -j"$jobs"
# Printing starts the print system's helper programs from a process that
# has threads.
export TSAN_OPTIONS="second_deadlock_stack=1:die_after_fork=0${TSAN_OPTIONS:+:$TSAN_OPTIONS}"
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure -j"$jobs" "$@"
