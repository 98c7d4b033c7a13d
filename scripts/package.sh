#!/usr/bin/env bash
# Builds the Debian package in release mode, with Debian's hardening flags,
# into build-release/ (or $BUILD_DIR): koramund_<version>_<arch>.deb.
# Options after the script's name go to CMake, for example
#   scripts/package.sh -DKORAMUND_MAINTAINER="Name <e-mail>"
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$here/build-release}"
"$here/scripts/setup.sh"
# Every hardening feature, as Debian builds its own packages.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
flags() { echo "$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get "$1")"; }
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DCMAKE_C_FLAGS="$(flags CFLAGS)" -DCMAKE_CXX_FLAGS="$(flags CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
cd "$build"
cpack -G DEB
