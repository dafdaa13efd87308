#!/usr/bin/env bash
# The terminal is given back when the logger is stopped by SIGTERM or SIGHUP,
# and a terminal smaller than 80x25 shows a message until it is large enough.
set -euo pipefail
logger=$(realpath "$1")
source "$(dirname "$0")/tmux_helpers.bash"
start_shell

for signal in TERM HUP; do
  t send-keys -t e2e "clear; $logger; echo EXIT=\$?" Enter
  wait_for 'kB of free memory'
  shell=$(t display-message -p -t e2e '#{pane_pid}')
  kill -"$signal" "$(pgrep -P "$shell" -x logger)"
  wait_for 'EXIT=' 10
  code=$(screen | grep -o 'EXIT=[0-9]*' | tail -1)
  [ "$code" != "EXIT=0" ] || fail "SIGTERM gave exit code 0"
  screen | grep -q 'stopped by signal' || fail "no word on the stop ($signal)"
  [ "$(t display-message -p -t e2e '#{alternate_on}')" = "0" ] || fail "alternate screen kept ($signal)"
done

# Too small: a message; large enough again: the screen comes back.
t send-keys -t e2e "clear; $logger; echo EXIT=\$?" Enter
wait_for 'kB of free memory'
t resize-window -t e2e -x 70 -y 20
wait_for 'needs a terminal of at least 80x25'
t resize-window -t e2e -x 40 -y 20  # narrow: the message wraps, nothing is cut
wait_for 'this one is 40x20\.'
t resize-window -t e2e -x 80 -y 25
wait_for 'kB of free memory'
# Alt+X on a set-up screen ends the program at once.
t send-keys -t e2e Space
wait_for 'CALLSIGN:'
t send-keys -t e2e M-x
wait_for 'EXIT=0' 15
[ "$(t display-message -p -t e2e '#{alternate_on}')" = "0" ] || fail "alternate screen kept"
echo PASS
