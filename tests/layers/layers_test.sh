#!/bin/sh
# The layers of docs/ARCHITECTURE.md: each folder includes only itself and
# the folders of its row in the table there; the folders below render/ and
# sound/ include no Qt, and render/ and sound/ no header of the widget
# modules whose include folders the build passes; the records of a list are
# changed (findToEdit, editEach) only in music/, config/ and fretboard/.
# Usage: layers_test.sh SOURCE_DIR [QT_WIDGET_INCLUDE_DIR...]
set -u
root=$1
shift

core="music config fretboard search commands fingering"
rules="
music:
config: music
fretboard: config music fingering
search: fretboard config music
commands: fretboard
fingering: music
render: $core
sound: $core
customise: $core render sound
help: $core render sound
ui: $core render sound customise help
"

sources() {
    (cd "$root" && find "$1" -name '*.h' -o -name '*.cpp')
}

includes() {
    (cd "$root" && sources "$1" | xargs grep -HnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*$2")
}

# One line per include across a forbidden edge.
violations() {
    echo "$rules" | while IFS=: read -r folder allowed; do
        [ -n "$folder" ] || continue
        includes "$folder" '"' | sed -E 's|^([^:]*:[0-9]+):[^"]*"([^"/]*)/?.*|\1 \2|' |
            while read -r place included; do
                case " $folder $allowed " in
                *" $included "*) ;;
                *) echo "$place: $folder/ may not include \"$included/...\"" ;;
                esac
            done
    done
    for folder in $core; do
        includes "$folder" '<Q' | sed "s|\$| ($folder/ is plain C++)|"
    done
    for folder in search commands render sound customise help ui app cli; do
        (cd "$root" && sources "$folder" | xargs grep -HnE '\b(findToEdit|editEach)\(') |
            sed "s|\$| ($folder/ changes records through the document)|"
    done
    for widgets in "$@"; do
        for folder in render sound; do
            includes "$folder" '<Q[A-Za-z]*>' | sed -E 's|^([^:]*:[0-9]+):[^<]*<([^>]*)>.*|\1 \2|' |
                while read -r place header; do
                    [ -e "$widgets/$header" ] && echo "$place: $folder/ may not include the widget header <$header>"
                done
        done
    done
}

found=$(violations "$@")
[ -z "$found" ] && exit 0
echo "$found" >&2
exit 1
