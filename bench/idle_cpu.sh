#!/usr/bin/env bash
# Measures the CPU the logger's idle main loop costs: starts it in a tmux pane,
# leaves it waiting in the main loop, and reads its CPU time over a period.
# Usage: bench/idle_cpu.sh [build/logger] [seconds] [Network.txt]
# With a Network.txt (its servers running) the logger idles as a position of
# a station, connected.
set -euo pipefail
logger=$(realpath "${1:-build/logger}")
seconds=${2:-30}
work=$(mktemp -d)
[ -z "${3:-}" ] || cp "$3" "$work/Network.txt"
socket="olm-idle-$$"
cleanup() { tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
tmux -L "$socket" -f /dev/null new-session -d -x 80 -y 25 -c "$work" "env TERM=xterm-256color $logger"
# A first set-up, as an operator makes it, to the main screen.
t() { tmux -L "$socket" "$@"; }
wait_for() {
  for _ in $(seq 50); do
    t capture-pane -p | grep -q -- "$1" && return 0
    sleep 0.1
  done
  echo "idle_cpu: never saw $1" >&2
  exit 1
}
wait_for 'kB of free memory'
t send-keys Space
wait_for 'CALLSIGN:'
t send-keys 'dl1abc' Enter
wait_for 'log is not found'
t send-keys Enter
wait_for 'SOAB'
t send-keys Up Enter
wait_for 'NAME:'
t send-keys 'Hans Muster' Enter Enter 'Hauptstrasse 1' Enter Enter
wait_for 'OPERATING'
t send-keys Enter
wait_for 'COM4'
t send-keys Up Enter  # no keyer port
wait_for 'POWER:'
t send-keys Enter
wait_for 'SENT NR:'
t send-keys Enter
# Whatever comes before the main screen: a report to go past, the speed check.
for _ in $(seq 50); do
  screen=$(t capture-pane -p)
  grep -q 'Alt+H = HELP' <<<"$screen" && break
  grep -q 'Any key to continue' <<<"$screen" && t send-keys Space
  grep -q 'checking CW speed' <<<"$screen" && t send-keys n
  sleep 0.1
done
wait_for 'Alt+H = HELP'
sleep 1
pid=$(tmux -L "$socket" display-message -p '#{pane_pid}')
# Nanoseconds on the CPU, all threads (the speaker's included).
cpu_ns() { cat /proc/"$pid"/task/*/schedstat | awk '{ sum += $1 } END { print sum }'; }
# The main thread's wake-ups: the times it went to sleep of its own accord.
wakeups() { awk '/^voluntary_ctxt_switches/ { print $2 }' /proc/"$pid"/task/"$pid"/status; }
start=$(cpu_ns)
woke=$(wakeups)
sleep "$seconds"
used=$(( $(cpu_ns) - start ))
woke=$(( $(wakeups) - woke ))
awk -v u="$used" -v s="$seconds" -v w="$woke" \
  'BEGIN { printf "idle main loop: %.3f ms of CPU per second (%.4f %% of one core), %.1f wake-ups a second on the main thread\n", u / 1e6 / s, u / 1e7 / s, w / s }'
