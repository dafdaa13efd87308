#!/usr/bin/env bash
# CW practice on a machine whose sound cannot play: a HOME whose .asoundrc
# names a sound card that is not there. The main screen must say that the
# callers cannot be heard, and why, and keep a mark on the top row.
set -euo pipefail
logger=$(realpath "$1")
source "$(dirname "$0")/tmux_helpers.bash"

home="$work/home"
mkdir -p "$home"
printf 'pcm.!default {\n  type hw\n  card 31\n}\n' >"$home/.asoundrc"

start_shell
t send-keys -t e2e "env HOME='$home' '$logger'; echo EXIT=\$?" Enter
wait_for 'kB of free memory'
first_setup Up Up  # CW_PLAY, no keyer port (NONE)
t send-keys -t e2e Enter
wait_for 'checking CW speed'
t send-keys -t e2e n
wait_for 'the callers CANNOT be heard'
screen | grep -q 'ALSA' || fail "the notice does not say what is missing"
t send-keys -t e2e Space
deadline=$((SECONDS + 30))
while screen | grep -q 'CANNOT'; do
  [ $SECONDS -lt $deadline ] || fail "the notice stays after a key"
  sleep 0.1
done
screen | head -1 | grep -q 'NO SOUND' || fail "no mark on the top row"
exit_logger
echo PASS
