#!/usr/bin/env bash
# The window program given a bad command line says so on one line, exits 2
# and writes nothing anywhere: no base folder, no settings, no caches. Its
# home, data, settings and cache folders all lie in an empty folder, which
# must stay empty. Asked for --help, it prints its options and exits 0 in
# the same way, even in a terminal without a display.
#   usage_error.sh PROGRAM WORK_FOLDER
set -euo pipefail

program=$1 work=$2
rm -rf "$work"
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
home="$work/home"
failed=0
for args in "--base-dir" "--base-dir=" "--frobnicate" "song.dat" "--base-dir x song.dat"; do
  status=0
  # shellcheck disable=SC2086 # each case is a list of words
  env -u XDG_CONFIG_DIRS HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
    XDG_CACHE_HOME="$home/cache" XDG_STATE_HOME="$home/state" XDG_RUNTIME_DIR="$work/runtime" \
    QT_QPA_PLATFORM=offscreen "$program" $args >"$work/out" 2>"$work/err" || status=$?
  lines=$(wc -l <"$work/err")
  written=$(find "$home" "$work/runtime" -mindepth 1 | head -n 5)
  if [ "$status" -ne 2 ] || [ -s "$work/out" ] || [ "$lines" -ne 1 ] || ! grep -q '^koramund: ' "$work/err" \
     || [ -n "$written" ]; then
    echo "koramund $args: exit $status, $lines error lines, wrote: ${written:-nothing}"
    cat "$work/out" "$work/err"
    failed=1
  fi
done
for args in "--help" "-h" "--base-dir x --help"; do
  status=0
  # shellcheck disable=SC2086 # each case is a list of words
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_CONFIG_DIRS HOME="$home" XDG_DATA_HOME="$home/data" \
    XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" XDG_STATE_HOME="$home/state" \
    XDG_RUNTIME_DIR="$work/runtime" "$program" $args >"$work/out" 2>"$work/err" || status=$?
  written=$(find "$home" "$work/runtime" -mindepth 1 | head -n 5)
  if [ "$status" -ne 0 ] || [ -s "$work/err" ] || ! head -n 1 "$work/out" | grep -q '^usage: koramund ' \
     || ! grep -q -- '--base-dir DIR' "$work/out" || [ -n "$written" ]; then
    echo "koramund $args: exit $status, wrote: ${written:-nothing}"
    cat "$work/out" "$work/err"
    failed=1
  fi
done
[ "$failed" -eq 0 ] && echo "every usage error exits 2 with one line and writes nothing; --help prints the options"
exit "$failed"
