#!/usr/bin/env bash
# The keyer on a serial device: Devices.txt maps COM1 to a pseudo-terminal,
# whose missing modem lines a preloaded shim stands in for, logging every
# change of DTR (key) and RTS (PTT). F1 must key message 1 of the shipped
# Texts.lst at the unit of the speed step, inside PTT; the lines must be idle
# after the confirmed exit, a termination signal and a crash, with the
# terminal given back each time.
set -euo pipefail
logger=$(realpath "$1")
source_dir=$(realpath "$2")
shim=$(realpath "$4")
source "$(dirname "$0")/tmux_helpers.bash"
source "$(dirname "$0")/keyed_lines.bash"
start_shell

open_keyer_pty
printf '# the keying interface\r\nCOM1 = %s\r\nCOM9 = /dev/ttyS9\r\n' "$tty" >"$work/Devices.txt"
run=$(shimmed_logger "$logger" "$shim")
t send-keys -t e2e "stty -g >$work/modes.before" Enter

state() { lines_state "$lines"; }

# From the set-up's last screen through the keyer's report and the speed
# check to the main screen.
through_report_and_speed_check() {
  t send-keys -t e2e Enter
  wait_for 'Any key to continue or "Alt+X" to EXIT'
  screen | grep -q "CW KEYER: COM1 = $tty" || fail "the report does not name the device"
  screen | grep -q 'Devices.txt line 3: "COM9" is none of' || fail "the unreadable line is not reported"
  [ "$(state)" = "0 0" ] || fail "opening did not lower DTR and RTS: $(state)"
  t send-keys -t e2e Space
  wait_for 'Do you need checking CW speed?'
  screen | grep -q 'Any key to continue' && fail "the report window stays"
  t send-keys -t e2e n
  wait_for 'Alt+H = HELP'
}

# A first start on COM1.
t send-keys -t e2e "clear; $run; echo EXIT=\$?" Enter
wait_for 'kB of free memory'
first_setup
through_report_and_speed_check

# F1, and the message is over when PTT drops.
before=$(wc -l <"$lines")
t send-keys -t e2e F1
wait_idle_after "$lines" "$before" || fail "F1 never ended with the lines idle"

# The DTR edges back into text, with each mark and gap against its units
# (22 WPM: 48 ms after the speed check kept the factor 100).
unit_us=48000
decoded=$(decode_keying "$lines" "$((before + 1))" "$unit_us")
IFS='|' read -r text worst_us mean_unit_us problem _ <<<"$decoded"
echo "keyed \"$text\": a unit of $mean_unit_us us, the worst element or gap $worst_us us off"
message=$(sed -n 's/^F1: *//p' "$source_dir/data/Texts.lst" | tr -d '\r' | sed 's/\$/DL1ABC/g')
[ "$text" = "$message" ] || fail "F1 keyed \"$text\", not message 1 \"$message\""
[ -z "$problem" ] || fail "$problem"
# A wake-up a few milliseconds late is the system's; more, or a unit that
# drifts, is the keyer's.
[ "$worst_us" -le 10000 ] || fail "an element or gap $worst_us us off its units"
awk -v m="$mean_unit_us" -v u="$unit_us" 'BEGIN { exit !(m > u - 500 && m < u + 500) }' ||
  fail "the unit is $mean_unit_us us, not $unit_us"

# The confirmed exit: the lines idle, the terminal as it was.
t send-keys -t e2e M-x
wait_for 'Do you really want to EXIT?'
t send-keys -t e2e Y
wait_for 'EXIT=0' 15
[ "$(state)" = "0 0" ] || fail "the lines are not idle after the exit: $(state)"
[ "$(t display-message -p -t e2e '#{alternate_on}')" = "0" ] || fail "still on the alternate screen"
t send-keys -t e2e "clear; stty -g >$work/modes.after" Enter
wait_for 'READY>'
sleep 0.2
cmp -s "$work/modes.before" "$work/modes.after" || fail "the terminal modes are not given back"

# A restart with the previous set-up, and F1 keying: its first edges are out.
restart_and_key_f1() {  # the shell command that starts the logger
  t send-keys -t e2e "clear; $1" Enter
  wait_for 'kB of free memory'
  t send-keys -t e2e Space
  wait_for 'Ctrl+ENTER for previous setup'
  t send-keys -t e2e C-j
  wait_for 'SENT NR:'
  through_report_and_speed_check
  before=$(wc -l <"$lines")
  t send-keys -t e2e F1
  for _ in $(seq 100); do
    [ "$(wc -l <"$lines")" -gt $((before + 6)) ] && break
    sleep 0.05
  done
}
# This test's logger, not another one on the machine: in the pane's session.
logger_pid() { pgrep -x -s "$(t display-message -p -t e2e '#{pane_pid}')" logger; }

# Stopped while F1 keys (as a job-control shell or a desktop's "stop" does):
# the lines go idle before the stop and the shell has its screen; let go on,
# the logger has its screen again and keys nothing more of F1. A shell without
# job control runs it, so that SIGCONT finds it in the foreground.
restart_and_key_f1 "sh -c '$run; echo EXIT=\$?'"
pid=$(logger_pid)
kill -TSTP "$pid"
for _ in $(seq 50); do
  [ "$(awk '{ print $3 }' /proc/"$pid"/stat)" = T ] && break
  sleep 0.02
done
[ "$(awk '{ print $3 }' /proc/"$pid"/stat)" = T ] || fail "SIGTSTP did not stop the logger"
[ "$(state)" = "0 0" ] || fail "the lines are not idle while stopped: $(state)"
[ "$(t display-message -p -t e2e '#{alternate_on}')" = "0" ] || fail "the stopped logger keeps the screen"
stopped_at=$(wc -l <"$lines")
sleep 1
[ "$(wc -l <"$lines")" = "$stopped_at" ] || fail "the lines moved while stopped"
kill -CONT "$pid"
for _ in $(seq 50); do
  [ "$(t display-message -p -t e2e '#{alternate_on}')" = "1" ] && screen | grep -q 'Alt+H = HELP' && break
  sleep 0.1
done
screen | grep -q 'Alt+H = HELP' || fail "the screen is not back after SIGCONT"
sleep 2
[ "$(state)" = "0 0" ] || fail "the lines are not idle after SIGCONT: $(state)"
awk -v from="$stopped_at" 'NR > from && $2 == 1 { found = 1 } END { exit found }' "$lines" ||
  fail "F1 was keyed on after SIGCONT"
exit_logger

# A stop the system discards, as for a logger that is a terminal window's own
# command with no job-control shell above it: the lines go idle, and the
# logger goes on at once with its whole screen and nothing more of F1 keyed.
restart_and_key_f1 "exec sh -c '$run; echo EXIT=\$?; exec bash --norc --noprofile'"
pid=$(logger_pid)
kill -TSTP "$pid"
sleep 1
[ "$(awk '{ print $3 }' /proc/"$pid"/stat)" != T ] || fail "a stop with no shell to go back to stopped the logger"
[ "$(state)" = "0 0" ] || fail "the lines are not idle after a discarded stop: $(state)"
stopped_at=$(wc -l <"$lines")
[ "$(t display-message -p -t e2e '#{alternate_on}')" = "1" ] || fail "the screen is not the logger's after a discarded stop"
for text in 'Alt+H = HELP' 'DL1ABC results' 'QSO/Hour' 'STOP'; do
  screen | grep -q "$text" || fail "\"$text\" is not drawn again after a discarded stop"
done
sleep 1
awk -v from="$stopped_at" 'NR > from && $2 == 1 { found = 1 } END { exit found }' "$lines" ||
  fail "F1 was keyed on after a discarded stop"
exit_logger

# Termination signals and a crash while F1 keys: the lines go idle at once.
for signal in TERM INT QUIT SEGV; do
  restart_and_key_f1 "$run; echo EXIT=\$?"
  kill -"$signal" "$(logger_pid)"
  wait_for 'EXIT=' 10
  code=$(screen | grep -o 'EXIT=[0-9]*' | tail -1)
  [ "$code" != "EXIT=0" ] || fail "SIG$signal gave exit code 0"
  [ "$(state)" = "0 0" ] || fail "the lines are not idle after SIG$signal: $(state)"
  [ "$(t display-message -p -t e2e '#{alternate_on}')" = "0" ] || fail "alternate screen kept (SIG$signal)"
  sleep 0.3
  [ "$(state)" = "0 0" ] || fail "the lines moved after SIG$signal"
done
echo PASS
