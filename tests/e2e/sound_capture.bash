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

# A first start in CW_PLAY without a keyer port, to the main screen.
start_practice() {
  start_shell
  t send-keys -t e2e "env HOME='$home' '$logger'; echo EXIT=\$?" Enter
  wait_for 'kB of free memory'
  first_setup Up Up
  t send-keys -t e2e Enter
  for _ in $(seq 50); do
    screen | grep -q 'checking CW speed' && t send-keys -t e2e n
    screen | grep -q 'Alt+H = HELP' && break
    sleep 0.2
  done
  wait_for 'Alt+H = HELP'
}

# Once the practice sounds, ALSA writes the file: none means no ALSA here.
wait_for_capture() {
  for _ in $(seq 50); do
    [ -s "$wav" ] && return 0
    sleep 0.1
  done
  skip "ALSA wrote no capture file (libasound.so.2 or its configuration is missing)"
}
