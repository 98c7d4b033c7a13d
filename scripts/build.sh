#!/usr/bin/env bash
# Configures and builds the project into build/ (or $BUILD_DIR) the way the
# Debian package is built: in release mode with Debian's hardening flags,
# every compiler warning failing the build. Targets named after the script's
# name are built alone (everything without). The tree is configured the same
# way every time, so that scripts/run.sh and scripts/test.sh share it and
# each builds only what the other left to do.
#   BUILD_TYPE         another CMake build type, without Debian's flags
#   KORAMUND_SANITIZE  ON: with the address and undefined-behaviour sanitizers
#   KORAMUND_WERROR    OFF: warnings do not fail the build
#   JOBS               compilers run at once (all cores unless given)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$here/build}"
type="${BUILD_TYPE:-Release}"
flags=()
if [ "$type" = Release ]; then
  source "$here/scripts/debian-flags.sh"
  flags=("${debian_flags[@]}")
fi
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$type" \
  -DCMAKE_COMPILE_WARNING_AS_ERROR="${KORAMUND_WERROR:-ON}" \
  -DKORAMUND_SANITIZE="${KORAMUND_SANITIZE:-OFF}" "${flags[@]}" >/dev/null
targets=()
if [ $# -gt 0 ]; then targets=(--target "$@"); fi
cmake --build "$build" -j"${JOBS:-$(nproc)}" "${targets[@]}"
