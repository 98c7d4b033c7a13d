#!/usr/bin/env bash
# Builds the fuzz targets with clang's sanitizers and runs each for the
# given number of seconds (default 60). Seeds come from the built-in data.
set -euo pipefail
seconds="${1:-60}"
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-$here/fuzz-build}"
# JOBS: how many compilers run at once (all cores unless given).
jobs="${JOBS:-$(nproc)}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
if ! command -v clang++ >/dev/null || ! dpkg-query -W libclang-rt-14-dev >/dev/null 2>&1; then
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq clang libclang-rt-14-dev cmake ninja-build \
    qt6-base-dev libjpeg-dev
fi
CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DKORAMUND_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$jobs"
status=0
for target in keys scales chords instruments display preferences colours files midi jpeg placement soundfont; do
  # libFuzzer adds what it finds to the first folder it is given, so the
  # corpus comes first and the seeds, rebuilt from the built-in data on each
  # run, only after it.
  corpus="$build/corpus/$target"
  seeds="$build/seeds/$target"
  rm -rf "$seeds"
  mkdir -p "$corpus" "$seeds"
  case $target in
    keys|scales|chords|instruments) cp "$here/resources/config/$target.dat" "$seeds/" ;;
    # A format 1 file of two tracks with running status, a meta event and
    # a system exclusive message, and a MIDI log.
    midi)
      printf 'MThd\0\0\0\6\0\1\0\2\0\140MTrk\0\0\0\20\0\220\74\100\0\100\100\0\377\1\1x\0\377\57\0MTrk\0\0\0\14\0\360\1\367\0\221\103\1\0\377\57\0' >"$seeds/two-tracks.mid"
      printf '0 C0 25 0\n0 90 40 127\n500 80 40 0\n' >"$seeds/pluck.log" ;;
    # The first byte chooses the kind of file (scales 0, instruments 2,
    # chords 3, keys 4) and how its name is taken.
    files)
      for seed in 0:scales 2:instruments 3:chords 4:keys; do
        { printf "\\x0${seed%%:*}"; cat "$here/resources/config/${seed#*:}.dat"; } >"$seeds/${seed#*:}"
      done ;;
    # The board's own images.
    jpeg) cp "$here"/resources/images/*.jpg "$seeds/" ;;
    # A stored placement that fits the screen and one that does not.
    placement)
      printf '[General]\nWindowPosTop=10\nWindowPosLeft=20\nWindowPosBottom=480\nWindowPosRight=720\nControlWindowWidth=163\n' >"$seeds/fits.conf"
      printf '[General]\nWindowPosTop=-5\nWindowPosLeft=99999\nWindowPosBottom=x\n' >"$seeds/off-screen.conf" ;;
    # A name with the file's bytes after the NUL, and a path of the system.
    soundfont)
      printf 'font.sf2\0RIFF\4\0\0\0sfbk' >"$seeds/named"
      printf '/usr/share/sounds/sf2/TimGM6mb.sf2' >"$seeds/system" ;;
  esac
  # fuzz_files saves through its temporary folder: in memory the saves do
  # not wait for a disk.
  tmp="${TMPDIR:-/tmp}"
  [ "$target" = files ] && [ -w /dev/shm ] && tmp=/dev/shm
  echo "== fuzz_$target for ${seconds}s"
  # A load that takes more than a few seconds is a hang.
  if ! TMPDIR="$tmp" "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=5 \
       -print_final_stats=1 -artifact_prefix="$build/fuzz_$target-" "$corpus" "$seeds" \
       2>"$build/fuzz_$target.log"; then
    status=1
  fi
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+ *DONE)' "$build/fuzz_$target.log" || true
  grep -E 'ERROR|SUMMARY' "$build/fuzz_$target.log" || true
done
exit $status
