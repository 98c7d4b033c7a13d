#!/usr/bin/env bash
# Drives koramund-cli's bash completion as the shell would on Tab, in a bash
# started without the user's start-up files: the words of the line in
# COMP_WORDS, the word being completed last. The names come from the
# program's own listings, so a copy of the program runs with its base folder
# in the work folder.
# MODULE_FOLDER is where the program's modules are, relative to its folder.
#   completion_test.sh KORAMUND_CLI COMPLETION_FILE WORK_DIR MODULE_FOLDER
set -euo pipefail

if [ "${1:-}" != --inside ]; then
  cli=$1 completion=$(realpath "$2") work=$3 modules=$4
  rm -rf "$work"
  mkdir -p "$work/bin" "$work/files/folder" "$work/bin/$modules"
  cp "$cli" "$work/bin/koramund-cli"
  cp "$(dirname "$cli")/$modules"/*.so "$work/bin/$modules/"
  touch "$work/files/board.png" "$work/files/board.jpg" "$work/files/board.svg" "$work/files/notes.txt" \
    "$work/files/page.pdf"
  # A sanitized build's settings pass through.
  exec env -i PATH="$work/bin:/usr/bin:/bin" HOME="$work" ${ASAN_OPTIONS+"ASAN_OPTIONS=$ASAN_OPTIONS"} \
    ${UBSAN_OPTIONS+"UBSAN_OPTIONS=$UBSAN_OPTIONS"} bash --norc --noprofile "$0" --inside "$completion" "$work"
fi

completion=$2 work=$3
cd "$work"
# shellcheck source=/dev/null
source "$completion"

# The replies for a line, sorted and joined by "|".
replies()
{
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMP_LINE="$*"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _koramund_cli koramund-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    [ ${#COMPREPLY[@]} -eq 0 ] || printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd'|'
}

failures=0
expect() # EXPECTED -- WORDS...
{
    local expected=$1 got
    shift 2
    got=$(replies "$@")
    if [ "$got" != "$expected" ]; then
        echo "FAIL: $* <Tab> gave '$got', not '$expected'"
        failures=$((failures + 1))
    fi
}

base=(--base-dir "$work/base")

# The guitar's name, from the instruments listing, as the user would type it.
expect 'Guitar' -- koramund-cli render --instrument Gui

# Names with spaces and brackets: escaped, or inside the quote the user opened.
expect 'Bass\ Guitar' -- koramund-cli "${base[@]}" render --instrument 'Bass\ G'
expect '"Free Play Test"' -- koramund-cli "${base[@]}" render --instrument '"Free'
expect "'Free Play Test'" -- koramund-cli "${base[@]}" render --instrument "'Fr"
expect 'Dorian\ \(Mode\)' -- koramund-cli "${base[@]}" render --scale Dor
expect '"Major 7th #11th"|"Major 7th b5th"|"Major 7th"' -- koramund-cli "${base[@]}" render --chord '"Major 7'
expect 'Major|Major\ 11th|Major\ 13th|Major\ 7th|Major\ 7th\ #11th|Major\ 7th\ b5th|Major\ 9th|Major\ add\ 11th|Major\ add\ 9th' -- \
    koramund-cli "${base[@]}" render --chord Maj

# Tunings of the instrument named on the line, or of the first instrument.
expect 'Open\ E|Standard' -- koramund-cli "${base[@]}" play --instrument '"Bass Guitar"' --tuning ''
expect 'Standard' -- koramund-cli "${base[@]}" play --instrument 'Mandolin\ \(4\ String\)' --tuning ''
expect 'Double\ Drop\ D|Drop\ D' -- koramund-cli "${base[@]}" render --tuning D

# Keys by each spelling; note lists go on after the last comma.
expect 'Bb|Bbb' -- koramund-cli "${base[@]}" spell --key Bb
expect 'C,E,Ab|C,E,Abb' -- koramund-cli "${base[@]}" search --notes C,E,Ab
expect 'C,E,G#' -- koramund-cli "${base[@]}" render --select C,E,G#

# Display fields, then their values, whether the shell splits at "=" or not.
expect 'leftHanded=' -- koramund-cli render --display left
expect '0|1|2|3' -- koramund-cli render --display wood =
expect '2' -- koramund-cli render --display noteLabels = 2
expect 'inlays=1|inlays=2|inlays=3|inlays=4' -- koramund-cli render --display inlays=

# Commands, requests, options and fixed values.
expect 'chords|instruments|keys|play|positions|render|scales|search|spell|voicings' -- koramund-cli ''
expect '--base-dir|--help' -- koramund-cli --
expect 'render' -- koramund-cli "${base[@]}" re
expect 'tuning' -- koramund-cli play t
expect '' -- koramund-cli play tuning t
expect '--width' -- koramund-cli render --wi
expect '--scales' -- koramund-cli search --sc
expect 'chords|scales' -- koramund-cli play --mode ''
expect 'chord-search|chords' -- koramund-cli render --mode ch
expect 'paper|screen' -- koramund-cli render --svg-form ''
expect '3nps|boxes|caged' -- koramund-cli positions --system ''
expect '--span' -- koramund-cli voicings --sp
expect '--fret-cells|--frets' -- koramund-cli render --fre
expect '--capo' -- koramund-cli spell --ca
expect '12|15|17|19' -- koramund-cli play --frets 1
expect '1|10|11' -- koramund-cli search --capo 1
expect 'off|on' -- koramund-cli spell --auto-naming ''
expect '--auto-naming' -- koramund-cli chords --au
expect '' -- koramund-cli render --width ''

# Files by what the option writes, and folders to go into.
expect 'files/board.jpg|files/board.png|files/board.svg|files/folder' -- koramund-cli render -o files/
expect 'files/folder|files/page.pdf' -- koramund-cli render --pdf files/

# Every display field and value offered is one the program takes.
display=()
for field in $(replies koramund-cli render --display '' | tr '|' ' '); do
    field=${field%=}
    values=$(replies koramund-cli render --display "$field" =)
    [ -n "$values" ] || { echo "FAIL: no values for $field"; failures=$((failures + 1)); }
    display+=(--display "$field=${values##*|}")
done
[ ${#display[@]} -eq 22 ] || { echo "FAIL: ${#display[@]} display arguments"; failures=$((failures + 1)); }
koramund-cli "${base[@]}" render -o "$work/board.png" "${display[@]}" \
    || { echo "FAIL: render refused ${display[*]}"; failures=$((failures + 1)); }

[ "$failures" -eq 0 ] || exit 1
echo "every completion as expected"
