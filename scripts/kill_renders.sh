#!/usr/bin/env bash
# Kills koramund-cli render at random points and checks after each kill
# that the output folder holds the old picture or the new one, whole, and
# the base folder only the program's files; a hidden temporary that a kill
# left between its link and its rename is counted, and must be gone after
# the next render into the folder.
#   scripts/kill_renders.sh [KORAMUND_CLI [COUNT]]   (default: build/cli/koramund-cli, 500)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cli="${1:-$here/build/cli/koramund-cli}"
count="${2:-500}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
base="$scratch/base" out="$scratch/out"
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen
# The two pictures the renders alternate between, and the base folder's names.
"$cli" --base-dir "$base" render --key C -o "$scratch/C.png"
"$cli" --base-dir "$base" render --key D -o "$scratch/D.png"
base_names="$(cd "$base" && find . | sort)"
cp "$scratch/C.png" "$out/pic.png"
# How long one render takes, in microseconds: the kills fall anywhere in it.
start=$(date +%s%N)
"$cli" --base-dir "$base" render --key C -o "$out/pic.png"
span=$(( ( $(date +%s%N) - start ) / 1000 ))
old=C untouched=0 replaced=0 leftovers=0
for ((i = 0; i < count; i++)); do
  new=$([ "$old" = C ] && echo D || echo C)
  "$cli" --base-dir "$base" render --key "$new" -o "$out/pic.png" &
  pid=$!
  delay=$(( (RANDOM * 32768 + RANDOM) % (span * 3 / 2) ))
  sleep "$(awk "BEGIN { printf \"%.6f\", $delay / 1e6 }")"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if cmp -s "$out/pic.png" "$scratch/$old.png"; then
    untouched=$((untouched + 1))
  elif cmp -s "$out/pic.png" "$scratch/$new.png"; then
    replaced=$((replaced + 1)); old=$new
  else
    echo "kill $i: pic.png is neither the old nor the new picture" >&2; exit 1
  fi
  for name in $(ls -A "$out"); do
    case $name in
      pic.png) ;;
      .pic.png.koramund-??????.tmp) leftovers=$((leftovers + 1)) ;;
      *) echo "kill $i: $name left in the output folder" >&2; exit 1 ;;
    esac
  done
  if [ "$(cd "$base" && find . | sort)" != "$base_names" ]; then
    echo "kill $i: the base folder changed:" >&2
    diff <(echo "$base_names") <(cd "$base" && find . | sort) >&2 || true
    exit 1
  fi
done
"$cli" --base-dir "$base" render --key "$old" -o "$out/pic.png"
if [ "$(ls -A "$out")" != pic.png ]; then
  echo "the next render left: $(ls -A "$out")" >&2; exit 1
fi
echo "$count renders killed within ${span} us x 1.5: $untouched kept the old picture, $replaced the new one;" \
     "$leftovers hidden temporaries seen, gone after the next render"
