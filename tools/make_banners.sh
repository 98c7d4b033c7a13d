#!/usr/bin/env bash
# Draws the four 400 x 55 link banners of the web resources page into
# resources/web/ (or the folder given as the first argument). Each banner is
# a stretch of fretboard with a chord shape on it, the site's name, a line on
# what the site offers, and its address. Needs ImageMagick's convert and the
# DejaVu fonts (both installed by scripts/setup.sh). The output is committed;
# run this again only after changing a banner here.
set -euo pipefail

convert=/usr/bin/convert
fonts=/usr/share/fonts/truetype/dejavu
bold=$fonts/DejaVuSans-Bold.ttf
plain=$fonts/DejaVuSans.ttf
out=${1:-$(cd "$(dirname "$0")/.." && pwd)/resources/web}

for needed in "$convert" "$bold" "$plain"; do
  [ -e "$needed" ] || { echo "make_banners: missing $needed" >&2; exit 1; }
done
mkdir -p "$out"

# The fretboard: wood from x 8 to 80, a nut, three frets, six strings.
string_y=(11 18 25 32 39 46)
fret_x=(34 56 74)
note_x=(23 45 65)   # the middle of the cells between the nut and the frets

fretboard() {
  local draw="fill #6b3d1c rectangle 8,7 80,48 fill #efe6cf rectangle 8,7 12,48"
  local x y
  for x in "${fret_x[@]}"; do draw+=" fill #cfd5da rectangle $((x - 1)),7 $x,48"; done
  for y in "${string_y[@]}"; do draw+=" fill #e9dfc6 rectangle 8,$y 80,$y"; done
  printf '%s' "$draw"
}

# note CELL STRING COLOUR: a note marker on the fretboard.
note() {
  local x=${note_x[$1]} y=${string_y[$2]}
  printf ' stroke #1c1c1c stroke-width 1 fill %s circle %d,%d %d,%d' "$3" "$x" "$y" "$((x + 5))" "$y"
}

# banner FILE FROM TO TITLE LINE ADDRESS NOTES: one banner with a
# left-to-right gradient from FROM to TO behind it.
banner() {
  local file=$1 from=$2 to=$3 title=$4 line=$5 address=$6 notes=$7
  "$convert" -size 55x400 "gradient:$to-$from" -rotate 90 \
    -draw "$(fretboard)$notes" \
    -fill '#ffffff' -font "$bold" -pointsize 20 -annotate +94+25 "$title" \
    -fill '#f0e6c8' -font "$plain" -pointsize 11 -annotate +95+39 "$line" \
    -fill '#ffffff' -font "$bold" -pointsize 9 -annotate +95+51 "$address" \
    -dither None -colors 256 "$out/$file"
}

# The page shows banner3, banner4, banner1, banner2, in this order.
banner banner3.gif '#163552' '#2f6593' 'JustinGuitar' \
  'Free guitar lessons, from the first chord on' 'www.justinguitar.com' \
  "$(note 0 1 '#279a80')$(note 2 2 '#e0b52c')$(note 1 4 '#d84a5f')"
banner banner4.gif '#1e1e1e' '#4a4a4a' 'Ultimate Guitar' \
  'Tabs and chords for songs, and lessons' 'www.ultimate-guitar.com' \
  "$(note 0 4 '#d84a5f')$(note 1 2 '#e0b52c')$(note 2 1 '#3d78d8')"
banner banner1.gif '#5e1616' '#9a2b2b' 'Guitar World' \
  'Guitar news, gear reviews and lessons' 'www.guitarworld.com' \
  "$(note 0 1 '#279a80')$(note 1 3 '#e0b52c')$(note 2 2 '#d84a5f')"
banner banner2.gif '#173f2f' '#2f6d53' 'Premier Guitar' \
  'Gear reviews, rig rundowns and lessons' 'www.premierguitar.com' \
  "$(note 0 3 '#3d78d8')$(note 1 1 '#e0b52c')$(note 2 4 '#d84a5f')"
