#!/usr/bin/env bash
# Starts the built adifconv (beside the logger) in an 80x25 tmux pane in a
# folder of logs and converts one as an operator would: the name typed in
# lower case with a portable suffix, the picker, the result, and a second run
# that keeps the existing output.
set -euo pipefail
adifconv=$(dirname "$(realpath "$1")")/adifconv
[ -x "$adifconv" ] || { echo "FAIL: no adifconv beside the logger" >&2; exit 1; }
source "$(dirname "$0")/tmux_helpers.bash"

log=$'START-OF-LOG: 2.0\r\nCONTEST: OLM INTERNATIONAL DX CONTEST\r\nCALLSIGN: IK2ABC/P\r\n'
log+=$'QSO: 14000 CW 2004-05-01 1234 IK2ABC/P      599 001   DL1ABC        599 015    1  DL     \r\n'
log+=$'QSO:  7000 SB 2004-05-01 1235 IK2ABC/P      59  002   I2XYZ         59  MI     3     MI\r\n'
log+=$'END-OF-LOG:\r\n'
printf '%s' "$log" >"$work/IK2ABC-P.log"
printf 'START-OF-LOG: 2.0\r\n' >"$work/IK2ABC-P.bak"

start_shell
t send-keys -t e2e "clear; $adifconv; echo EXIT=\$?" Enter

wait_for 'CABRILLO to ADIF'
screen | grep -q 'FileName:' || fail "no name field"
t send-keys -t e2e "ik2abc/p"
wait_for 'FileName: IK2ABC/P'
t send-keys -t e2e Enter
wait_for 'IK2ABC-P.log'
screen | grep -q '↑ ↓' || fail "no arrows over the picker"
screen | grep -q 'IK2ABC-P.bak' || fail "the backup is not offered"
t send-keys -t e2e Down
sleep 0.2
t send-keys -t e2e Enter
wait_for 'QSOs converted: 2'
sleep 1
screen | grep -q 'QSOs converted: 2' || fail "the summary does not stay"
t send-keys -t e2e Space
wait_for 'EXIT=0' 10
[ "$(t display-message -p -t e2e '#{alternate_on}')" = "0" ] || fail "still on the alternate screen"

adi="$work/IK2ABC-P.adi"
[ -f "$adi" ] || fail "no IK2ABC-P.adi written"
grep -q $'^<EOH>\r$' "$adi" || fail "no <EOH> line"
grep -q '<CALL:6>DL1ABC ' "$adi" || fail "no DL1ABC record"
grep -q '<FREQ:6>14.000 <BAND:3>20m' "$adi" || fail "no 20 m frequency in MHz"
grep -q '<NR_RCVD:2>MI <QTH:2>MI' "$adi" || fail "no province record"
[ "$(grep -c '<EOR>' "$adi")" = 2 ] || fail "not two records"

# Again with the output there: the question, N, and the file stays as it was.
before=$(md5sum <"$adi")
t send-keys -t e2e "clear; $adifconv; echo EXIT=\$?" Enter
wait_for 'FileName:'
t send-keys -t e2e "IK2ABC/P.LOG" Enter
wait_for 'OverWrite (Y/N)?'
screen | grep -q "File 'IK2ABC-P.ADI'" || fail "the question does not name the output"
t send-keys -t e2e n
wait_for 'EXIT=0' 10
[ "$(md5sum <"$adi")" = "$before" ] || fail "the output changed after N"
echo "PASS"
