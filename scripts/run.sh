#!/usr/bin/env bash
# Set-up, build the window program (not the tests), then start it. The tree
# is the one scripts/test.sh builds.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/setup.sh"
"$here/scripts/build.sh" koramund
exec "${BUILD_DIR:-$here/build}/app/koramund" "$@"
