#!/usr/bin/env bash
# Measures the CPU the logger's idle main loop costs: starts it in a tmux pane,
# leaves it waiting in the main loop, and reads its CPU time over a period.
# Usage: bench/idle_cpu.sh [build/logger] [seconds]
set -euo pipefail
logger=$(realpath "${1:-build/logger}")
seconds=${2:-30}
work=$(mktemp -d)
socket="olm-idle-$$"
cleanup() { tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
tmux -L "$socket" -f /dev/null new-session -d -x 80 -y 25 -c "$work" "env TERM=xterm-256color $logger"
sleep 1
tmux -L "$socket" send-keys Space  # past the memory window, into the main loop
sleep 1
pid=$(tmux -L "$socket" display-message -p '#{pane_pid}')
# Nanoseconds on the CPU, all threads (the speaker's included).
cpu_ns() { cat /proc/"$pid"/task/*/schedstat | awk '{ sum += $1 } END { print sum }'; }
start=$(cpu_ns)
sleep "$seconds"
used=$(( $(cpu_ns) - start ))
awk -v u="$used" -v s="$seconds" \
  'BEGIN { printf "idle main loop: %.3f ms of CPU per second (%.4f %% of one core)\n", u / 1e6 / s, u / 1e7 / s }'
