#!/usr/bin/env bash
# The logger reads a radio through Hamlib: Hamlib's dummy radio behind a
# rigctld this test starts (and ends), moved with rigctl as an operator turns
# its knobs. The band, the mode and the logged frequency follow it, Alt+B
# tunes it, a frequency no radio can be on shows red, a rigctld that stops
# is shown silent at once, and one that goes away is reported and read again
# when it is back. Skipped (exit 77) where rigctld is not installed.
set -euo pipefail
logger=$(realpath "$1")
command -v rigctld >/dev/null && command -v rigctl >/dev/null || {
  echo "SKIP: rigctld is not installed"
  exit 77
}
source "$(dirname "$0")/tmux_helpers.bash"

daemon=""
start_rigctld() {  # on $port; false when it does not answer there
  rigctld -m 1 -T 127.0.0.1 -t "$port" >/dev/null 2>&1 &
  daemon=$!
  for _ in $(seq 50); do
    rigctl -m 2 -r "127.0.0.1:$port" f >/dev/null 2>&1 && return 0
    kill -0 "$daemon" 2>/dev/null || break
    sleep 0.1
  done
  stop_rigctld
  return 1
}
stop_rigctld() {
  [ -n "$daemon" ] || return 0
  kill "$daemon" 2>/dev/null || true
  kill -CONT "$daemon" 2>/dev/null || true  # a stopped one ends only when it goes on
  wait "$daemon" 2>/dev/null || true
  daemon=""
}
radio() { rigctl -m 2 -r "127.0.0.1:$port" "$@"; }
trap 'stop_rigctld; cleanup' EXIT

for _ in 1 2 3 4 5; do  # a port somebody else holds is tried no further
  port=$((20000 + RANDOM % 30000))
  start_rigctld && break
done
[ -n "$daemon" ] || fail "rigctld does not start"
radio F 7012000 M CW 0
printf 'RIG = rigctld 127.0.0.1:%s\r\n' "$port" >"$work/Devices.txt"

start_shell
t send-keys -t e2e "$logger; echo EXIT=\$?" Enter
wait_for 'kB of free memory'
first_setup_without_keyer

# The radio on the top row, the entry line on its band and mode.
wait_for '■  7012.00 CW'
sign_colour() { t capture-pane -e -p -t e2e | sed -n '1s/■.*//p'; }  # the codes before the sign
sign_colour | grep -Eq '(92|38;5;10)m' || fail "the radio's frequency is not green"
entry() { screen | sed -n 21p; }
entry | grep -q '║ 7   CW' || fail "the entry line is not on 7 MHz CW"
log_lines() { find "$work" -maxdepth 1 -iname 'DL1ABC.log' -exec grep 'QSO:' {} + 2>/dev/null || true; }
await_log() {  # pattern; in CW "+" sends its message first
  for _ in $(seq 150); do
    log_lines | grep -q -- "$1" && return 0
    sleep 0.1
  done
  fail "the log has no line matching: $1"
}
t send-keys -t e2e 'F5ABC' Tab '007' '+'
await_log '^QSO:  7012 CW .*F5ABC'

# The knobs turned: 20 m, USB.
radio F 14025000 M USB 0
wait_for '■ 14025.00 SB'
wait_for '║ 14  SB'
t send-keys -t e2e 'DL2ABC' Tab '008' '+'
await_log '^QSO: 14025 SB .*DL2ABC'

# Alt+B: 15 m, never read there, so the start of its phone segment.
t send-keys -t e2e M-b
wait_for '■ 21200.00 SB'
[ "$(radio f)" = "21200000" ] || fail "Alt+B did not tune the radio"
entry | grep -q '║ 21  SB' || fail "the entry line is not on 21 MHz"

# A frequency no radio can be on is no reading, in red, until a real one
# comes again.
radio F 9223372036854775807
wait_for '■ no answer'
sign_colour | grep -Eq '(91|38;5;9)m' || fail "the nonsense frequency is not red"
radio F 21200000
wait_for '■ 21200.00 SB'

# rigctld stopped mid-contest: the radio shows as silent within about a
# second, a contact takes the band's fixed frequency, and once rigctld goes
# on the radio is read again.
kill -STOP "$daemon"
stopped=$(date +%s%N)
wait_for '■ no answer' 5
took_ms=$((($(date +%s%N) - stopped) / 1000000))
echo "a silent radio shown after $took_ms ms"
[ "$took_ms" -le 1500 ] || fail "the silent radio was shown only after $took_ms ms"
t send-keys -t e2e 'ON4ABC' Tab '010' '+'
await_log '^QSO: 21000 SB .*ON4ABC'
kill -CONT "$daemon"
wait_for '■ 21200.00 SB' 20

# rigctld goes away: a notice, and the band's fixed frequency is logged.
stop_rigctld
wait_for '■ no answer'
sign_colour | grep -Eq '(91|38;5;9)m' || fail "the notice is not red"
t send-keys -t e2e 'G4ABC' Tab '009' '+'
await_log '^QSO: 21000 SB .*G4ABC'

# Back again (its dummy radio starts out on 145 MHz FM): read again, and the
# entry line stays on its band.
start_rigctld || fail "rigctld does not start again on port $port"
wait_for '■ 145000.00 --'
entry | grep -q '║ 21  SB' || fail "a frequency off the bands moved the entry line"

exit_logger
echo PASS
