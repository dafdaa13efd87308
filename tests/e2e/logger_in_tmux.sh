#!/usr/bin/env bash
# Starts the built logger in an 80x25 tmux pane and drives it as an operator
# would: the memory window, a first set-up, the clock, the help pages, a
# contact, the exit with the terminal given back, and a restart that takes the
# previous set-up with Ctrl+ENTER.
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

# Any key goes on to the set-up screens: a first start, with no settings and
# no log, offers no Ctrl+ENTER.
t send-keys -t e2e Space
wait_for 'CALLSIGN:'
screen | grep -q 'Ctrl+ENTER for previous setup' && fail "a first start offers Ctrl+ENTER"
t send-keys -t e2e 'dl1abc' Enter
wait_for 'DL1ABC log is not found'
t send-keys -t e2e Enter
wait_for 'SOAB-RTTY'
t send-keys -t e2e Up Enter
wait_for 'NAME:'
t send-keys -t e2e 'Hans Muster' Enter Enter 'Hauptstrasse 1' Enter Enter
wait_for 'OPERATING'
t send-keys -t e2e Enter
wait_for 'COM4'
# No keyer port: the keyer's own test maps one to a pseudo-terminal.
t send-keys -t e2e End Enter
# The power a submission names, asked once and kept beside OLM.ini.
wait_for 'POWER:'
t send-keys -t e2e Down Enter
wait_for 'SENT NR:'
screen | grep -q 'POWER: LOW' || fail "the chosen power is not shown"
grep -q '^POWER=LOW' "$work/Station.ini" || fail "the power is not kept"
screen | grep -q 'QSO: 0 QSOs in DL1ABC log' || fail "no word on the new log"
screen | grep -q 'CATEGORY: SOAB-SSB' || fail "the chosen category is not shown"
screen | grep -q 'CW PORT: NONE' || fail "the keyer port is not NONE"
t send-keys -t e2e Enter
wait_for 'Do you need checking CW speed?'
screen | grep -q 'CW KEYER' && fail "a keyer report without a keyer port"

# The main loop, where the clock ticks on the entry line.
t send-keys -t e2e n
clock() { screen | sed -n 21p | grep -oE '[0-2][0-9].[0-5][0-9].[0-5][0-9]' | head -1; }
has_clock() { [ -n "$(clock)" ]; }
await 20 "a clock on row 21" has_clock
first=$(clock)
ticked() { [ "$(clock)" != "$first" ]; }
await 20 "the clock ticks on from $first" ticked

# Alt+H shows the help, PgDn pages it.
t send-keys -t e2e M-h
wait_for 'Alt+A   Set AUTO-CQ delay'
screen | grep -q 'PgUp ↑            PgDwn ↓' || fail "no arrows in the help header"
t send-keys -t e2e NPage
wait_for 'Alt+PgDwn  Dec Sent_NR'
t send-keys -t e2e NPage
wait_for 'STOP CW sending'

# A contact: the call, Tab, the received number and "+".
t send-keys -t e2e 'F5ABC' Tab '007' '+'
log_has() {  # names match whatever their case, as in the program
  find "$work" -maxdepth 1 -iname 'DL1ABC.log' -exec grep -q "$1" {} + 2>/dev/null
}
# "+" logs at once; its TU (some 5 s at 22 WPM) follows, and Esc stops it.
await 20 "the contact in the log" log_has 'QSO:.*F5ABC'
t send-keys -t e2e Escape

# Alt+X asks, Y ends: the shell is back with its screen.
exit_logger
screen | grep -q 'READY>' || fail "no shell prompt after the exit"
[ "$(t display-message -p -t e2e '#{alternate_on}')" = "0" ] || fail "still on the alternate screen"
[ -f "$work/OLM.ini" ] || fail "no settings file after the exit"
# Once the terminal is back, one line says where the logs written are.
written=$(t capture-pane -p -J -t e2e | grep '^Written: ' || true)
[ "$written" = "Written: the working log $work/DL1ABC.LOG and the log to submit $work/DL1ABC.cbr" ] ||
  fail "the shell is not told which logs were written: $written"
grep -q $'^CATEGORY-POWER: LOW\r$' "$work/DL1ABC.cbr" || fail "the submission names no power"

# A restart offers the previous set-up; Ctrl+ENTER (Ctrl+J) takes it whole.
t send-keys -t e2e "clear; $logger; echo EXIT=\$?" Enter
wait_for 'kB of free memory'
t send-keys -t e2e Space
wait_for 'Ctrl+ENTER for previous setup'
t send-keys -t e2e C-j
wait_for 'SENT NR:'
screen | grep -q '1 QSOs in DL1ABC log' || fail "the earlier contact is not replayed"
screen | grep -q 'NAME: Hans Muster' || fail "the name is not taken back"
screen | grep -q 'SENT NR:  002' || fail "the next serial is not 002"
t send-keys -t e2e Enter
wait_for 'Do you need checking CW speed?'
# Enter measures a 3-second delay against the time of day.
t send-keys -t e2e Enter
wait_for 'Checking CW speed. Wait...' 2
wait_for 'Alt+H = HELP'
exit_logger
echo "PASS"
