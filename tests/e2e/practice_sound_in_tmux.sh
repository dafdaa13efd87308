#!/usr/bin/env bash
# CW practice heard through the sound system, captured in a WAV file
# (sound_capture.bash). With the sidetone off only the simulated station
# sounds after a first TU; its answers to a CQ and to the exchange are read
# back from the tones of the file and checked against the reply table.
# Skips (77) where ALSA is not there to write the file.
set -euo pipefail
logger=$(realpath "$1")
decoder=$(realpath "$3")
source "$(dirname "$0")/tmux_helpers.bash"
source "$(dirname "$0")/sound_capture.bash"

# One station in the database, so the caller's call is known; short messages;
# a seed, so that the callers' draws are the same in every run: with this one
# the CQ is answered (without a seed nobody answers once in 15 times). All
# the band's conditions stay off.
printf 'DL1XYZ\r\n' >"$work/OLM.DTA"
printf 'F1:  CQ $\r\nF2:  @ 5NN #\r\nF3:  TU\r\nF4:  $\r\nF5:  @\r\n' >"$work/Texts.lst"
printf 'SEED=1\r\n' >"$work/Practice.ini"

start_practice
screen | grep -q 'CW  PLAY' || fail "not in CW practice"

# The station's finished transmissions so far, one a line: each is printed
# once most of a second of silence follows it.
heard() { "$decoder" "$wav" 2>/dev/null || true; }
wait_heard() {  # count: generous, as a transmission takes its time at any speed
  local deadline=$((SECONDS + 60))
  until [ "$(heard | wc -l)" -ge "$1" ]; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.5
  done
}

# F3 sends TU with the sidetone, which makes ALSA write the file.
t send-keys -t e2e F3
wait_for_capture
wait_heard 1 || fail "the sidetone is not in the capture"
[[ "$(heard | sed -n 1p)" =~ ^(58[3-9]|59[0-3])\ [0-9]+\ TU$ ]] || fail "the sidetone is not TU at 588 Hz: $(heard)"

# Then the sidetone off (Ctrl+S), and the callers two steps slower (Ctrl+F9
# by the Ctrl+F prefix).
t send-keys -t e2e C-s C-f c 9 C-f c 9

# A CQ, answered by the station's call.
t send-keys -t e2e F1
wait_heard 2 || fail "nobody answered the CQ; heard: $(heard | tr '\n' '|')"
first=$(heard | sed -n 2p)
echo "heard: $first"
[[ "$first" =~ ^([0-9]+)\ ([0-9]+)\ (DE\ )?DL1XYZ$ ]] || fail "the answer to a CQ is not in the reply table: $first"
pitch=${BASH_REMATCH[1]}
unit=${BASH_REMATCH[2]}
[ "$pitch" -ge 395 ] && [ "$pitch" -le 705 ] || fail "the caller's pitch $pitch Hz is out of 400..699"
# Two steps slower than the base of 22 WPM, up to 9 steps faster: 18 to 36
# WPM, a unit of 1065 / WPM ms after the speed check answered N: 29 to 59 ms.
[ "$unit" -ge 28 ] && [ "$unit" -le 60 ] || fail "the caller's unit of $unit ms is no speed of its steps"

# Its call and the exchange (Ins): it gives its report and number, or asks again.
t send-keys -t e2e 'DL1XYZ' IC
wait_heard 3 || fail "no answer to the exchange; heard: $(heard | tr '\n' '|')"
second=$(heard | sed -n 3p)
echo "heard: $second"
[[ "$second" =~ ^([0-9]+)\ ([0-9]+)\ (.*)$ ]] || fail "unreadable: $second"
reply=${BASH_REMATCH[3]}
[ $((BASH_REMATCH[1] - pitch)) -ge -5 ] && [ $((BASH_REMATCH[1] - pitch)) -le 5 ] ||
  fail "the caller changed its pitch: $first / $second"
[ $((BASH_REMATCH[2] - unit)) -ge -3 ] && [ $((BASH_REMATCH[2] - unit)) -le 3 ] ||
  fail "the caller changed its speed: $first / $second"
[[ "$reply" =~ ^((NR|UR|TU|CFM)\ )?5NN\ ([0-9TO]{3})$ || "$reply" == "?" || "$reply" == "NR ?" ]] ||
  fail "the answer to the exchange is not in the reply table: $reply"

exit_logger
echo "PASS"
