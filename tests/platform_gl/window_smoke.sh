#!/usr/bin/env bash
# Opens quarnby's window on a virtual display for 120 frames and checks that
# it ran in the window and wrote a picture of it. Skipped without Xvfb.
set -euo pipefail
quarnby=$1
work=$2
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing: skipped"; exit 77; }
rm -rf "$work" && mkdir -p "$work"
output=$(xvfb-run -a -s "-screen 0 1280x1024x24" "$quarnby" --docs "$work/docs" --frames 120 \
  --screenshot "$work/window.png")
echo "$output"
grep -q "^Window " <<<"$output"
grep -q "^Ran 120 frames in the window" <<<"$output"
test -s "$work/window.png"
