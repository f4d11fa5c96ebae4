#!/usr/bin/env bash
# The command line as a player meets it: each case is an argument list for
# the real executable, the exit code it must end with and a part of what it
# must say (on standard error for a failure, standard output otherwise). A
# window run is asked for with a display name; every window case here is
# refused before a window would open, so no display is needed.
set -uo pipefail
quarnby=$1
work=$2
rm -rf "$work" && mkdir -p "$work/docs" "$work/saves"
printf 'not a folder' >"$work/a-file"
failures=0

# run EXIT MESSAGE DISPLAY -- ARGS...
run() {
  local exit_code=$1 message=$2 display=$3
  shift 4
  local out err status
  out=$(env -u WAYLAND_DISPLAY DISPLAY="$display" ALSOFT_DRIVERS=null "$quarnby" --docs "$work/docs" "$@" \
    2>"$work/stderr")
  status=$?
  err=$(cat "$work/stderr")
  local said=$err
  [[ $exit_code == 0 ]] && said=$out
  if [[ $status != "$exit_code" || $said != *"$message"* ]]; then
    echo "FAILED: quarnby $* (display \"$display\")"
    echo "  expected exit $exit_code and: $message"
    echo "  got exit $status, standard output:"; echo "$out" | sed 's/^/    /'
    echo "  standard error:"; echo "$err" | sed 's/^/    /'
    failures=$((failures + 1))
  fi
}

run 2 'unknown option --bogus' '' -- --bogus
run 2 'only one file can be opened' '' -- --headless a.sv6 b.sv6
run 1 'no game data in /no/such/folder' '' -- --headless --data /no/such/folder
run 2 'no built-in scenario named "Quarnby Commons"; the built-in scenarios are:' '' -- --headless --frames 1 'Quarnby Commons'
run 2 'no built-in scenario named "Quarnby Commons"; the built-in scenarios are:' ':99' -- 'Quarnby Commons'
run 2 '--save saves the park of a headless run' ':99' -- --save out.sv6
run 1 "$work/missing.sv6 could not be opened: there is no such file" '' -- --headless --frames 1 "$work/missing.sv6"
# A park is saved under a park's name only.
for name in x.png park park.sc6 "saves/"; do
  run 2 "--save $work/$name: a park is saved as a .sv6 file" '' -- --headless --frames 1 --save "$work/$name"
done
[[ -e "$work/x.png" || -e "$work/park" ]] && { echo "FAILED: a park was written under another name"; failures=$((failures + 1)); }
# A name from a file (here the command line's) reaches the terminal escaped.
run 1 'quarnby: '"$work"'/\x1B[31mred.sv6 could not be opened' '' -- --headless --frames 1 "$work/"$'\e'"[31mred.sv6"
run 1 "the park could not be saved to $work/none/park.sv6: no such file or folder" '' -- \
  --headless --frames 1 --save "$work/none/park.sv6"
run 1 "the park could not be saved to $work/a-file/park.sv6: a part of the path is not a folder" '' -- \
  --headless --frames 1 --save "$work/a-file/park.sv6"
mkfifo "$work/pipe.sv6"
run 1 "the park could not be saved to $work/pipe.sv6: it is not a plain file" '' -- \
  --headless --frames 1 --save "$work/pipe.sv6"
[[ -p "$work/pipe.sv6" ]] || { echo "FAILED: the pipe was replaced by the save"; failures=$((failures + 1)); }
# A park the saved-park list would not show is not saved.
run 1 "the park could not be saved to $work/saves/a*star.sv6: the name holds characters a file list does not show" '' \
  -- --headless --frames 1 --save "$work/saves/a*star.sv6"
[[ -e "$work/saves/a*star.sv6" ]] && { echo "FAILED: a park the list does not show was saved"; failures=$((failures + 1)); }
# Nor one under a blank name, which the list would show as an empty row.
for name in " .sv6" "..sv6"; do
  run 1 "the park could not be saved to $work/saves/$name: the name is blank or only dots" '' \
    -- --headless --frames 1 --save "$work/saves/$name"
  [[ -e "$work/saves/$name" ]] && { echo "FAILED: a park was saved as \"$name\""; failures=$((failures + 1)); }
done
run 0 "Saved $work/saves/park.sv6" '' -- --headless --frames 1 --save "$work/saves/park.sv6"
run 0 "Opened $work/saves/park.sv6" '' -- --headless --frames 1 "$work/saves/park.sv6"

# A run stopped while saving left a temporary file of ours in the documents
# folder: the next start removes it, and nothing else.
printf 'half a park' >"$work/docs/Stopped.sv6.tmp"
printf 'a note' >"$work/docs/notes.tmp"
run 0 'Title park' '' -- --headless --frames 1
if [[ -e "$work/docs/Stopped.sv6.tmp" || ! -e "$work/docs/notes.tmp" ]]; then
  echo "FAILED: the start's sweep of stale temporary files"; ls -la "$work/docs"
  failures=$((failures + 1))
fi
[[ -z $(find "$work" -name '*.sv6.tmp') ]] || { echo "FAILED: a temporary file was left"; failures=$((failures + 1)); }

# A save outside the documents folder that was killed left its temporary file
# beside its target, listed in the documents folder: the next start removes it.
printf 'half a park' >"$work/saves/Killed.sv6.tmp"
printf '%s\n' "$(cd "$work/saves" && pwd)/Killed.sv6.tmp" >"$work/docs/temporary-files.txt"
run 0 'Title park' '' -- --headless --frames 1
if [[ -e "$work/saves/Killed.sv6.tmp" || -e "$work/docs/temporary-files.txt" ]]; then
  echo "FAILED: the start's sweep of the listed temporary files"; ls -la "$work/saves" "$work/docs"
  failures=$((failures + 1))
fi

[[ $failures == 0 ]] && echo "All command-line cases passed"
exit $((failures > 0))
