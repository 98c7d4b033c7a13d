#!/usr/bin/env bash
# Set-up, build, then start the program.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/setup.sh"
"$here/scripts/build.sh"
exec "${BUILD_DIR:-$here/build}/app/koramund" "$@"
