#!/usr/bin/env bash
# Starts the window program in a real X server (Xvfb) on a fresh base folder,
# waits for its window, takes a screenshot of the screen and checks that the
# board and the information band are drawn: the fretboard background, the
# mode caption in its darker shade, and note markers in the note colours of
# A major (the first key and scale) on the default colours; the program,
# asked to, has said that its board was painted (what the start-up
# benchmark times). Started with --base-dir in a fresh home, it keeps its
# settings in the base folder and writes nothing under the home.
#   window_smoke.sh PROGRAM WORK_FOLDER
set -euo pipefail

program=$1 work=$2
rm -rf "$work"
mkdir -p "$work/home"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

# The server picks a free display itself and writes its number: choosing one
# first and then starting the server races other test runs on the machine.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 1 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb gave no display"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

shot="$work/screen.png"
# A folder name that is not UTF-8 is used byte for byte.
base="$work/base-"$'\xe9'
"$program" --base-dir "$base" --report-first-paint >"$work/program.log" 2>&1 &
pid=$!
trap 'kill "$pid" "$xvfb" 2>/dev/null || true' EXIT

# ImageMagick's own convert, not a wrapper earlier on the PATH.
convert=/usr/bin/convert
[ -x "$convert" ] || convert=convert
count() { # pixels of one colour (hex, upper case) in the screenshot
  "$convert" "$shot" -format %c histogram:info:- | awk -v c="#$1" 'index($0, c) { sub(":", "", $1); n += $1 } END { print n + 0 }'
}

background=0 caption=0 a_note=0 c_sharp_note=0
for _ in $(seq 1 60); do
  sleep 0.5
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "the program ended before its window was drawn:"; cat "$work/program.log"; exit 1
  fi
  import -window root "$shot" 2>/dev/null || continue
  background=$(count C9DFBD)   # Fretboard Background 201,223,189
  caption=$(count 899F7D)      # its shade for the caption: 0x40 darker
  a_note=$(count DC92A0)       # 'A' Note 220,146,160
  c_sharp_note=$(count 34A785) # 'C#' Note 52,167,133
  if [ "$background" -gt 20000 ] && [ "$caption" -gt 100 ] && [ "$a_note" -gt 300 ] \
     && [ "$c_sharp_note" -gt 300 ]; then
    echo "board and band drawn: background $background, caption $caption, A $a_note, C# $c_sharp_note pixels"
    [ -f "$base/Config/display.dat" ] || { echo "no display.dat written in the base folder"; ls "$work"; exit 1; }
    [ -f "$base/Config/koramund.conf" ] || { echo "no koramund.conf written in the base folder"; ls "$base/Config"; exit 1; }
    written=$(find "$HOME" -mindepth 1)
    [ -z "$written" ] || { echo "written under the home:"; echo "$written"; exit 1; }
    # The line follows the paint that reached the screen.
    for _ in $(seq 1 50); do grep -qx "first paint" "$work/program.log" && break; sleep 0.1; done
    [ "$(grep -cx "first paint" "$work/program.log")" = 1 ] || { echo "first paint not reported once:"; cat "$work/program.log"; exit 1; }
    exit 0
  fi
done
echo "no board on the screen: background $background, caption $caption, A $a_note, C# $c_sharp_note pixels"
cat "$work/program.log"
exit 1
