#!/usr/bin/env bash
# Builds in release mode and runs every benchmark.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
export BUILD_DIR="${BUILD_DIR:-$here/build-release}" BUILD_TYPE=Release
"$here/scripts/build.sh"
for b in $(find "$BUILD_DIR/bench" -type f -executable -name '*_bench' | sort); do
  echo "== $(basename "$b")"
  "$b"
done
