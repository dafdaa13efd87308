#!/usr/bin/env bash
# Starts the built logger in an 80x25 tmux pane and drives it as an operator
# would: the memory window, the clock, the help pages, and the exit with the
# terminal given back.
set -euo pipefail
logger=$(realpath "$1")
work=$(mktemp -d)
socket="olm-e2e-$$"
t() { tmux -L "$socket" "$@"; }
cleanup() { t kill-server 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "--- screen ---" >&2
  t capture-pane -p -t e2e >&2 || true
  exit 1
}

screen() { t capture-pane -p -t e2e; }

wait_for() {  # pattern [seconds]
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
t resize-window -t e2e -x 80 -y 25 2>/dev/null || true
wait_for 'READY>'
t send-keys -t e2e "$logger; echo EXIT=\$?" Enter

# The free-memory window, framed in box characters on red.
wait_for 'kB of free memory'
screen | grep -q '╔═' || fail "no double frame corner"
screen | grep -q '╙─' || fail "no single bottom edge"
t capture-pane -e -p -t e2e | grep 'kB of free memory' | grep -Eq '(41|48;5;1)m' ||
  fail "the memory window is not red"

# Any key goes on to the main loop, where the clock ticks on the entry line.
t send-keys -t e2e Space
clock() { screen | sed -n 21p | grep -oE '[0-2][0-9].[0-5][0-9].[0-5][0-9]' | head -1; }
for _ in $(seq 50); do
  [ -n "$(clock)" ] && break
  sleep 0.1
done
first=$(clock)
[ -n "$first" ] || fail "no clock on row 21"
sleep 2.2
second=$(clock)
[ "$first" != "$second" ] || fail "the clock does not tick ($first)"

# Alt+H shows the help, PgDn pages it.
t send-keys -t e2e M-h
wait_for 'Alt+A   Set AUTO-CQ delay'
screen | grep -q 'PgUp ↑            PgDwn ↓' || fail "no arrows in the help header"
t send-keys -t e2e NPage
wait_for 'Ctrl+W  Clear QSO'
t send-keys -t e2e NPage
wait_for 'STOP CW sending'

# Alt+X asks, Y ends: the shell is back with its screen.
t send-keys -t e2e M-x
wait_for 'Do you really want to EXIT?'
t send-keys -t e2e Y
wait_for 'EXIT=0' 15
screen | grep -q 'READY>' || fail "no shell prompt after the exit"
[ "$(t display-message -p -t e2e '#{alternate_on}')" = "0" ] || fail "still on the alternate screen"
echo "PASS"
