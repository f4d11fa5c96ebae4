#!/usr/bin/env bash
# The README shows what "make run" prints without a display: the run is
# deterministic, so the lines it shows must be the lines a run prints. The
# frame count and the speed are read from the README's own "Ran" line.
set -euo pipefail
quarnby=$1
readme=$2
work=$3
rm -rf "$work" && mkdir -p "$work"
expected=$(grep -E '^    (Title park|Ran [0-9]+ frames|Guests in park)' "$readme" | sed 's/^    //')
ran=$(grep -E '^Ran ' <<<"$expected")
frames=$(sed -E 's/^Ran ([0-9]+) frames at speed ([0-3]).*/\1/' <<<"$ran")
speed=$(sed -E 's/^Ran ([0-9]+) frames at speed ([0-3]).*/\2/' <<<"$ran")
actual=$(env -u DISPLAY -u WAYLAND_DISPLAY "$quarnby" --headless --docs "$work/docs" --frames "$frames" \
  --speed "$speed" | grep -E '^(Title park|Ran [0-9]+ frames|Guests in park)')
if [[ "$actual" != "$expected" ]]; then
  echo "README.md shows:"; echo "$expected"
  echo "the run prints:"; echo "$actual"
  exit 1
fi
