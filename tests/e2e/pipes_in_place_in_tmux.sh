#!/usr/bin/env bash
# A named pipe in the place of each file the logger reads: nothing waits on
# it. The logger says which file it is and what stands there, and SIGTERM
# ends it; a pipe for the working log ends the run with that message.
set -euo pipefail
logger=$(realpath "$1")
source "$(dirname "$0")/tmux_helpers.bash"
start_shell

run_in() {  # folder
  t send-keys -t e2e "clear; cd '$1' && '$logger' 2>'$1/stderr'; echo EXIT=\$?" Enter
}
logger_pid() { pgrep -P "$(t display-message -p -t e2e '#{pane_pid}')" -x logger; }

for name in OLM.DTA Texts.lst DXCC.lst OLM.ini Devices.txt; do
  folder="$work/$name.d"
  mkdir "$folder"
  mkfifo "$folder/$name"
  run_in "$folder"
  # Past the windows that come before the one about the pipe.
  for _ in $(seq 300); do
    screen | grep -q "$name is a named pipe\|$name: a named pipe" && break
    screen | grep -q 'kB of free memory' && t send-keys -t e2e Space
    screen | grep -q 'IS NOT FOUND' && fail "$name: a reference file was not found"
    screen | grep -q 'CALLSIGN:' && [ "$name" = Devices.txt ] && break
    sleep 0.1
  done
  if [ "$name" = Devices.txt ]; then
    # The device list is read at the end of the set-up, for the keyer port.
    first_setup
    t send-keys -t e2e Enter
  fi
  wait_for "$name: a named pipe stands in its place\|$name is a named pipe" 10
  kill -TERM "$(logger_pid)"
  wait_for 'EXIT=143' 10
done

# The working log: taken for a missing log, it would be replaced.
folder="$work/log.d"
mkdir "$folder"
mkfifo "$folder/DL1ABC.log"
run_in "$folder"
wait_for 'kB of free memory'
t send-keys -t e2e Space
wait_for 'CALLSIGN:'
t send-keys -t e2e 'dl1abc' Enter
wait_for 'EXIT=2' 10
grep -q 'DL1ABC.log is a named pipe, not a file' "$folder/stderr" ||
  fail "the error does not say what stands in the log's place: $(cat "$folder/stderr")"
echo PASS
