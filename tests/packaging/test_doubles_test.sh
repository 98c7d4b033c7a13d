#!/usr/bin/env bash
# The tests' doubles stay out of what is shipped: no symbol of a scripted
# prompt, an injecting MIDI input or a scripted port in the programs or the
# modules they load.
#   test_doubles_test.sh FILE...
set -euo pipefail

found=0
for file in "$@"; do
  symbols=$(nm -C "$file" 2>&1) || { echo "nm failed on $file: $symbols"; exit 1; }
  hits=$(grep -E 'ScriptedPrompt|InjectingInPort|ScriptedPort' <<<"$symbols" || true)
  if [ -n "$hits" ]; then
    echo "$file holds test doubles:"
    echo "$hits" | head -n 5
    found=1
  fi
done
[ "$found" -eq 0 ] && echo "no test doubles in $# files"
exit "$found"
