#!/usr/bin/env bash
# Opens quarnby's window on a virtual display for 120 frames and checks that
# it ran in the window, played the park's sounds and music (on OpenAL Soft's
# null device) and wrote a picture of it. Skipped without Xvfb.
set -euo pipefail
quarnby=$1
work=$2
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing: skipped"; exit 77; }
rm -rf "$work" && mkdir -p "$work"
output=$(ALSOFT_DRIVERS=null xvfb-run -a -s "-screen 0 1280x1024x24" "$quarnby" --docs "$work/docs" --frames 120 \
  --screenshot "$work/window.png")
echo "$output"
grep -q "^Window " <<<"$output"
grep -q "^Ran 120 frames in the window" <<<"$output"
grep -Eq "^Sounds started: [1-9][0-9]* effects, [1-9][0-9]* music streams" <<<"$output"
test -s "$work/window.png"
