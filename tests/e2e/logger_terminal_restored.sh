#!/usr/bin/env bash
# The terminal is given back when the logger is stopped by SIGTERM or SIGHUP,
# and a terminal smaller than 80x25 shows a message until it is large enough.
set -euo pipefail
logger=$(realpath "$1")
work=$(mktemp -d)
socket="olm-e2e-sig-$$"
t() { tmux -L "$socket" "$@"; }
cleanup() { t kill-server 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  t capture-pane -p -t e2e >&2 || true
  exit 1
}
screen() { t capture-pane -p -t e2e; }
wait_for() {
  local deadline=$((SECONDS + ${2:-10}))
  while [ $SECONDS -lt $deadline ]; do
    screen | grep -q -- "$1" && return 0
    sleep 0.2
  done
  fail "never saw: $1"
}

t -f /dev/null new-session -d -s e2e -x 80 -y 25 -c "$work" \
  "env TERM=xterm-256color LANG=C.UTF-8 PS1='READY> ' bash --norc --noprofile"
t set-option -t e2e status off
wait_for 'READY>'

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
t resize-window -t e2e -x 80 -y 25
wait_for 'kB of free memory'
# Alt+X on a set-up screen ends the program at once.
t send-keys -t e2e Space
wait_for 'CALLSIGN:'
t send-keys -t e2e M-x
wait_for 'EXIT=0' 15
[ "$(t display-message -p -t e2e '#{alternate_on}')" = "0" ] || fail "alternate screen kept"
echo PASS
