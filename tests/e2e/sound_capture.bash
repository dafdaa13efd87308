# Sourced by the end-to-end tests that listen to the practice: a HOME whose
# .asoundrc sends ALSA's default output to a WAV file ($wav; the file plugin,
# with the null device behind it, so no sound card is needed), the logger
# started there in CW_PLAY, and the check that ALSA writes the file. Needs
# tmux_helpers.bash first, and $logger.
home="$work/home"
wav="$work/capture.wav"
mkdir -p "$home"
cat >"$home/.asoundrc" <<ASOUND
pcm.!default {
  type file
  slave.pcm "null"
  file "$wav"
  format "wav"
}
ASOUND

skip() {
  echo "SKIP: $*"
  exit 77
}

# A first start in CW_PLAY without a keyer port, to the main screen; the
# speed check is answered once, when it shows.
start_practice() {
  start_shell
  t send-keys -t e2e "env HOME='$home' '$logger'; echo EXIT=\$?" Enter
  wait_for 'kB of free memory' 60
  first_setup Up Up
  t send-keys -t e2e Enter
  wait_for 'checking CW speed' 60
  t send-keys -t e2e n
  wait_for 'Alt+H = HELP' 60
}

# Once the practice sounds, ALSA writes the file; where it cannot, the logger
# says that the callers cannot be heard (and why), and keeps NO SOUND on the
# top row. Waits for the one or the other.
wait_for_capture() {
  local deadline=$((SECONDS + 60))
  until [ -s "$wav" ]; do
    if screen | grep -q -e 'CANNOT be heard' -e 'NO SOUND'; then
      skip "the logger cannot play here: $(screen | grep -m1 -o -e 'ALSA.*' -e 'no ALSA.*')"
    fi
    [ $SECONDS -lt $deadline ] || fail "ALSA wrote no capture file, and the logger says nothing"
    sleep 0.2
  done
}
