#!/usr/bin/env bash
# Builds the Debian package in release mode, with Debian's hardening flags,
# into build-release/ (or $BUILD_DIR): koramund_<version>_<arch>.deb.
# Options after the script's name go to CMake, for example
#   scripts/package.sh -DKORAMUND_MAINTAINER="Name <e-mail>"
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$here/build-release}"
"$here/scripts/setup.sh"
source "$here/scripts/debian-flags.sh"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  "${debian_flags[@]}" "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
cd "$build"
cpack -G DEB
