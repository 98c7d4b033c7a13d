#!/usr/bin/env bash
# Configures and builds the project into build/ (or $BUILD_DIR). With
# KORAMUND_WERROR=ON every compiler warning fails the build; with
# KORAMUND_SANITIZE=ON it is built with the address and undefined-behaviour
# sanitizers.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$here/build}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
  -DCMAKE_COMPILE_WARNING_AS_ERROR="${KORAMUND_WERROR:-OFF}" \
  -DKORAMUND_SANITIZE="${KORAMUND_SANITIZE:-OFF}" >/dev/null
cmake --build "$build" -j"$(nproc)"
