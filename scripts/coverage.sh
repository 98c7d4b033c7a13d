#!/usr/bin/env bash
# Builds the suite with gcov's instrumentation (in build-coverage/, or
# $COVERAGE_BUILD_DIR), runs every test and prints the line and branch
# coverage of each source folder, then of the whole. The figures are for
# reading which rules the tests leave unchecked (build-coverage/coverage.txt
# lists every file; gcovr --html-details there shows each line), never a
# target. JOBS: compilers and tests run at once (all cores unless given).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${COVERAGE_BUILD_DIR:-$here/build-coverage}"
jobs="${JOBS:-$(nproc)}"
"$here/scripts/setup.sh"
# gcovr reads gcov's counts; only this script needs it.
if ! command -v gcovr >/dev/null; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends gcovr >/dev/null
fi
# No optimisation, so that each branch counted is one of the source.
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_FLAGS=--coverage -DCMAKE_CXX_FLAGS=--coverage \
  -DCMAKE_EXE_LINKER_FLAGS=--coverage -DCMAKE_SHARED_LINKER_FLAGS=--coverage \
  -DCMAKE_MODULE_LINKER_FLAGS=--coverage >/dev/null
cmake --build "$build" -j"$jobs"
find "$build" -name '*.gcda' -delete
export QT_QPA_PLATFORM=offscreen
# The tests that hold a program to a file size limit would read gcov's
# complaint that it cannot write its counts there as the program's own.
export GCOV_ERROR_FILE=/dev/null
# A failing test still counts what it ran; the figures come either way.
status=0
(cd "$build" && ctest -j"$jobs" --output-on-failure) || status=$?
# Only the program's own sources, not the tests, benchmarks or generated files.
cd "$build"
gcovr --root "$here" --object-directory "$build" -j "$jobs" \
  --exclude "$here/tests/" --exclude "$here/bench/" --exclude "$here/fuzz/" --exclude "$here/tools/" \
  --exclude "$build/" --exclude-throw-branches --exclude-unreachable-branches \
  --txt coverage.txt --json-summary summary.json >/dev/null
python3 - summary.json <<'PY'
import json, sys
from collections import defaultdict
files = json.load(open(sys.argv[1]))["files"]
sums = defaultdict(lambda: [0, 0, 0, 0])
for f in files:
    folder = f["filename"].split("/")[0] if "/" in f["filename"] else "."
    for key in (folder, "all"):
        s = sums[key]
        s[0] += f["line_covered"]; s[1] += f["line_total"]
        s[2] += f["branch_covered"]; s[3] += f["branch_total"]
def pct(a, b):
    return f"{100.0 * a / b:5.1f} %" if b else "    -  "
print(f"{'folder':<12} {'lines':>20} {'branches':>20}")
for key in sorted(k for k in sums if k != "all") + ["all"]:
    l, lt, b, bt = sums[key]
    print(f"{key:<12} {pct(l, lt)} {l:>6}/{lt:<6} {pct(b, bt)} {b:>6}/{bt:<6}")
PY
exit "$status"
