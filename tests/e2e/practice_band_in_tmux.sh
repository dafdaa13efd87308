#!/usr/bin/env bash
# CW practice on a band with a pile-up, heard through the sound system and
# captured in a WAV file (sound_capture.bash). With the sidetone off, the
# callers of a CQ are read back from the file pitch by pitch: two at least,
# each a call of the stations database, at pitches of their own.
# Skips (77) where ALSA is not there to write the file.
set -euo pipefail
logger=$(realpath "$1")
decoder=$(realpath "$3")
source "$(dirname "$0")/tmux_helpers.bash"
source "$(dirname "$0")/sound_capture.bash"

stations="DL1XYZ OE3ABC F5KLM G4RST I2QWE SP9TUV"
printf '%s\r\n' $stations >"$work/OLM.DTA"
printf 'F1:  CQ $\r\nF2:  @ 5NN #\r\nF3:  TU\r\nF4:  $\r\nF5:  @\r\n' >"$work/Texts.lst"
# Three or more callers after a CQ, spread over a wide band-pass; a seed.
printf 'ACTIVITY=4\r\nBANDWIDTH=1000\r\nSEED=4242\r\n' >"$work/Practice.ini"

start_practice
# The band's noise sounds from the start.
wait_for_capture

# The sidetone off (Ctrl+S), then a CQ; the callers follow it.
t send-keys -t e2e C-s F1
# The first two pitches keyed, each read as a call of the database.
calls_heard() {
  local pitches pitch line
  mapfile -t pitches < <("$decoder" "$wav" --pitches 2>/dev/null)
  [ "${#pitches[@]}" -ge 2 ] || return 1
  calls=()
  for pitch in "${pitches[@]:0:2}"; do
    line=$("$decoder" "$wav" "$pitch" 2>/dev/null | tail -1)
    [[ "$line" =~ ^[0-9]+\ [0-9]+\ (DE\ )?([A-Z0-9]+)( ([A-Z0-9]+))?$ ]] || return 1
    # A transmission still going on may read as a part of a call: not yet.
    [[ " $stations " == *" ${BASH_REMATCH[2]} "* ]] || return 1
    calls+=("${BASH_REMATCH[2]}@$pitch")
  done
}
# However slow the machine, the callers' transmissions take their time: the
# wait is for them, its limit only for a band that never brings them.
deadline=$((SECONDS + 60))
until calls_heard; do
  if [ $SECONDS -ge $deadline ]; then
    for pitch in $("$decoder" "$wav" --pitches); do echo "at $pitch Hz: $("$decoder" "$wav" "$pitch" | tr '\n' '|')"; done
    fail "two callers of the database were not heard apart"
  fi
  sleep 1
done
echo "heard: ${calls[*]}"
first=${calls[0]%@*}
second=${calls[1]%@*}
[ "$first" != "$second" ] || fail "one call at two pitches: ${calls[*]}"

exit_logger
echo "PASS"
