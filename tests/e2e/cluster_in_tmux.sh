#!/usr/bin/env bash
# The logger reads a DX cluster node of the tests (fake_cluster.py) as an
# operator meets it: the top row shows it logged in, Alt+F shows its spots on
# the band map, Enter puts a spot's call in the entry, Alt+O sends a spot of
# it to the node, and the submission says the contest was assisted. Skipped
# (exit 77) where python3 is missing.
set -euo pipefail
logger=$(realpath "$1")
source_dir=$(realpath "$2")
command -v python3 >/dev/null || {
  echo "SKIP: python3 is not installed"
  exit 77
}
source "$(dirname "$0")/tmux_helpers.bash"

node_pid=""
stop_node() { [ -z "$node_pid" ] || kill "$node_pid" 2>/dev/null || true; }
trap 'stop_node; cleanup' EXIT
cat >"$work/node.txt" <<'SCRIPT'
line Welcome to the node of the tests
prompt login: 
line DX de IK2XYZ:     14025.0  JA1ABC       cq test                        1200Z
line DX de EA5WU-#:   14012.3  F6XYZ          CW    12 dB  23 WPM  CQ      1201Z
line To ALL de IK2XYZ: OLM contest this weekend
expect
hold
SCRIPT
python3 "$source_dir/tests/support/fake_cluster.py" "$work/node.txt" >"$work/node.out" 2>&1 &
node_pid=$!
await 20 "the node's port" grep -q '^[0-9]' "$work/node.out"
printf 'CLUSTER = 127.0.0.1:%s\r\n' "$(head -1 "$work/node.out")" >"$work/Devices.txt"

start_shell
t send-keys -t e2e "$logger; echo EXIT=\$?" Enter
wait_for 'kB of free memory'
first_setup_without_keyer

wait_for 'DX ok'
grep -q '^got DL1ABC$' "$work/node.out" || fail "the node was not given the own call"
t send-keys -t e2e M-f
wait_for 'BAND MAP 20 m'
wait_for '14025.0 JA1ABC'
screen | grep -q '14012.3 F6XYZ .* 1 12 dB 23 WPM CQ' || fail "the skimmer's spot is not shown"
screen | grep -q 'To ALL de IK2XYZ: OLM contest this weekend' || fail "the announcement is not shown"
# The highlight starts on the first spot; Enter works it.
t send-keys -t e2e Down Enter
wait_for '║ 14  CW [0-9:]* JA1ABC'
screen | grep -q 'BAND MAP' && fail "the map stayed open"

# No radio is read: a spot needs its frequency, and says so.
t send-keys -t e2e M-o
wait_for 'a spot needs its frequency'
t send-keys -t e2e Space
await 10 "the notice to go" bash -c "! tmux -L $socket capture-pane -p -t e2e | grep -q 'spot needs'"

t send-keys -t e2e Tab '007' '+'
exit_logger
cbr=$(find "$work" -maxdepth 1 -iname 'DL1ABC.cbr')
[ -n "$cbr" ] || fail "no submission"
grep -q '^CATEGORY-ASSISTED: ASSISTED' "$cbr" || fail "the submission is not ASSISTED"
grep -q 'JA1ABC' "$cbr" || fail "the contact worked from the map is not in the submission"
echo PASS
