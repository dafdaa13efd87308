#!/usr/bin/env bash
# Closing contacts on the air, the keyer on a pseudo-terminal behind the modem
# shim, which notes the working log's size at every key edge. A closing key
# logs its contact before the first key-down of its message, and the message
# speaks of that contact, also when it was pressed during another message;
# what is typed meanwhile begins the next one; Esc
# stops the message and the contact stays; the exchange typed while Ins keys
# lands in the exchange field; a speed key holds to the end of the message.
set -euo pipefail
logger=$(realpath "$1")
shim=$(realpath "$4")
source "$(dirname "$0")/tmux_helpers.bash"
source "$(dirname "$0")/keyed_lines.bash"
start_shell

open_keyer_pty
log="$work/DL1ABC.LOG"
printf 'COM1 = %s\r\n' "$tty" >"$work/Devices.txt"
printf '%s\r\n' 'F1:  CQ $' 'F2:  5NN #' 'F3:  TU' 'F4:  $' 'F5:  @' 'F6:  CL?' 'F7:  NR?' \
  'F8:  E TEST TEST' 'F9:  TEST $' 'F10: CQ $' ' + : TU @ TEST' ' - : TU 5NN #' ' \ : ?' \
  ' ~ : 5NN #' >"$work/Texts.lst"
t send-keys -t e2e "$(shimmed_logger "$logger" "$shim" "OLM_MODEM_WATCH=$log"); echo EXIT=\$?" Enter
wait_for 'kB of free memory'
first_setup
t send-keys -t e2e Enter
wait_for 'checking CW speed'
t send-keys -t e2e n
wait_for 'Alt+H = HELP'
unit_us=48000  # 22 WPM at the factor 100

entry() { screen | sed -n 21p; }
qso_lines() { grep -a '^QSO:' "$log" || true; }
keyed_since() { decode_keying "$lines" "$(($1 + 1))" "$unit_us" | cut -d'|' -f1; }

# "+" with the next call typed while TU goes out.
t send-keys -t e2e 'ok1ab 001'
sleep 0.3
size=$(stat -c %s "$log")
before=$(wc -l <"$lines")
t send-keys -t e2e + 'dl2xyz'
wait_idle_after "$lines" "$before" || fail "TU never ended"
first_down=$(tail -n +"$((before + 1))" "$lines" | awk '$2 == 1 { print $4; exit }')
[ "${first_down:-0}" -gt "$size" ] || fail "the contact was not on the disk at TU's first key-down"
[ "$(keyed_since "$before")" = "TU OK1AB TEST" ] || fail "TU keyed $(keyed_since "$before")"
qso_lines | grep -q 'OK1AB  *599 001 ' || fail "OK1AB 001 is not logged: $(qso_lines)"
entry | grep -q 'DL2XYZ' || fail "the call typed during TU is not in the next entry: $(entry)"
qso_lines | grep -q DL2XYZ && fail "the next call went into the log"

# "-" keys the number of the contact it closes, while the entry offers the next.
before=$(wc -l <"$lines")
t send-keys -t e2e ' 002-'
wait_idle_after "$lines" "$before" || fail "the - message never ended"
[ "$(keyed_since "$before")" = "TU 5NN TT2" ] || fail "- keyed $(keyed_since "$before")"
entry | grep -q ' 003 ' || fail "the entry does not offer 003: $(entry)"
qso_lines | grep -q 'DL2XYZ  *599 002 ' || fail "DL2XYZ 002 is not logged"

# Esc during TU: the message stops, the contact stays.
before=$(wc -l <"$lines")
t send-keys -t e2e 'ok1xx 003+'
sleep 0.4
t send-keys -t e2e Escape
wait_idle_after "$lines" "$before" 50 || fail "Esc did not stop TU"
# The character on the air when Esc came is cut short.
text=$(keyed_since "$before")
[[ "$text" == T* && ${#text} -lt 9 ]] || fail "Esc left \"$text\" of TU"
qso_lines | grep -q 'OK1XX  *599 003 ' || fail "the contact of a stopped TU is not logged"

# "+" while another message is on the air: the contact is logged at the key,
# the next call typed after it is the next contact's, and TU follows.
before=$(wc -l <"$lines")
t send-keys -t e2e 'ok1qq 004' F2
sleep 0.3
t send-keys -t e2e + 'dl9qq'
sleep 0.3
qso_lines | grep -q 'OK1QQ  *599 004 ' || fail "a + during a message did not log at once"
wait_idle_after "$lines" "$before" || fail "F2 and TU never ended"
[ "$(keyed_since "$before")" = "5NN TT4 TU OK1QQ TEST" ] || fail "F2 and + keyed $(keyed_since "$before")"
entry | grep -q 'DL9QQ' || fail "the call typed after + is not in the next entry: $(entry)"
t send-keys -t e2e C-w

# Ins: the exchange typed while its message goes out lands in the exchange.
before=$(wc -l <"$lines")
t send-keys -t e2e 'dl3abc' IC '044'
wait_idle_after "$lines" "$before" || fail "the Ins message never ended"
[ "$(keyed_since "$before")" = "DL3ABC 5NN TT5" ] || fail "Ins keyed $(keyed_since "$before")"
# Call, sent number, received exchange.
entry | grep -Eq ' DL3ABC +005 +044 ' || fail "the exchange typed during Ins is not in its field: $(entry)"
t send-keys -t e2e C-w

# A speed key in the first word holds to the end of the message.
before=$(wc -l <"$lines")
t send-keys -t e2e F8
sleep 0.15
t send-keys -t e2e Up Up
wait_idle_after "$lines" "$before" || fail "F8 never ended"
wpm=$(screen | grep -o '[0-9]* WpM' | head -1 | cut -d' ' -f1)
[ "$wpm" = 26 ] || fail "Up Up did not make 26 WPM: $wpm"
last_unit=$(decode_keying "$lines" "$((before + 1))" "$unit_us" | cut -d'|' -f5)
want=$((1065000 / wpm / 1000 * 1000))
awk -v m="$last_unit" -v u="$want" 'BEGIN { exit !(m > u - 1500 && m < u + 1500) }' ||
  fail "the last word went at a unit of $last_unit us, not $want"

exit_logger
echo PASS
