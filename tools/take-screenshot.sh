#!/usr/bin/env bash
# Takes the software centre's screenshot: the window program at its first
# start on a fresh base folder, in a 960 x 540 window, drawn by a real X
# server (Xvfb) and saved as a PNG of the window alone.
#   take-screenshot.sh PROGRAM OUTPUT.png
set -euo pipefail

if [ "${1:-}" != "--inside" ]; then
  program=$(realpath "$1") output=$(realpath -m "$2")
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir -p "$work/config/Quillmarsh" "$work/runtime"
  chmod 700 "$work/runtime"
  # The stored placement the program restores: the window's rectangle and
  # the control pane's width.
  printf '[General]\nWindowPosLeft=0\nWindowPosTop=0\nWindowPosRight=960\nWindowPosBottom=540\nControlWindowWidth=270\n' \
    >"$work/config/Quillmarsh/Koramund.conf"
  XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1280x800x24" "$0" --inside "$program" "$output" "$work"
  exit
fi

program=$2 output=$3 work=$4
"$program" --base-dir "$work/base" >"$work/program.log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=""
for _ in $(seq 1 60); do
  sleep 0.5
  kill -0 "$pid" 2>/dev/null || { echo "the program ended:"; cat "$work/program.log"; exit 1; }
  window=$(xwininfo -root -tree | awk '/"[^"]*Koramund[^"]*"/ && / 960x540\+/ { print $1; exit }')
  [ -n "$window" ] && break
done
[ -n "$window" ] || { echo "no 960 x 540 Koramund window appeared"; xwininfo -root -tree; exit 1; }
sleep 2 # lets the board finish its first paint
import -window "$window" "$output"
echo "wrote $output"
