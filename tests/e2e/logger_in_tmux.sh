#!/usr/bin/env bash
# Starts the built logger in an 80x25 tmux pane and drives it as an operator
# would: the memory window, the clock, the help pages, and the exit with the
# terminal given back.
set -euo pipefail
logger=$(realpath "$1")
source "$(dirname "$0")/tmux_helpers.bash"
start_shell
t send-keys -t e2e "$logger; echo EXIT=\$?" Enter

# The free-memory window, framed in box characters on red.
wait_for 'kB of free memory'
screen | grep -q '╔═' || fail "no double frame corner"
screen | grep -q '╙─' || fail "no single bottom edge"
t capture-pane -e -p -t e2e | grep 'kB of free memory' | grep -Eq '(41|48;5;1)m' ||
  fail "the memory window is not red"

# Any key goes on to the main loop, where the clock ticks on the entry line.
t send-keys -t e2e Space
clock_pattern='^.{10}[0-2][0-9].[0-5][0-9].[0-5][0-9]'
for _ in $(seq 50); do
  screen | sed -n 21p | grep -Eq "$clock_pattern" && break
  sleep 0.1
done
first=$(screen | sed -n 21p | cut -c11-18)
echo "$first" | grep -Eq '^[0-2][0-9].[0-5][0-9].[0-5][0-9]$' || fail "no clock on row 21: '$first'"
sleep 2.2
second=$(screen | sed -n 21p | cut -c11-18)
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
