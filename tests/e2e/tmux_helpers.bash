# Sourced by the end-to-end tests: a private tmux server with one 80x25 pane
# "e2e" running a plain shell in a fresh folder ($work), and the helpers to
# read its screen ($pane names another session of the same server, when set).
# Everything is removed on exit.
work=$(mktemp -d)
socket="olm-e2e-$$"
t() { tmux -L "$socket" "$@"; }
cleanup() { t kill-server 2>/dev/null || true; [ -n "${OLM_E2E_KEEP:-}" ] || rm -rf "$work"; }
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "--- screen ---" >&2
  t capture-pane -p -t "${pane:-e2e}" >&2 || true
  exit 1
}

screen() { t capture-pane -p -t "${pane:-e2e}"; }

# Waits until a command succeeds: a busy machine only makes it wait longer.
await() {  # seconds what-it-waits-for command...
  local deadline=$((SECONDS + $1)) what=$2
  shift 2
  until "$@"; do
    [ $SECONDS -lt $deadline ] || fail "never: $what"
    sleep 0.1
  done
}

# Waits for the screen to show a pattern; the limit is generous, for a busy
# machine, and only ends a test whose screen never comes.
wait_for() {  # pattern [seconds]
  local deadline=$((SECONDS + ${2:-30}))
  while [ $SECONDS -lt $deadline ]; do
    screen | grep -q -- "$1" && return 0
    sleep 0.2
  done
  fail "never saw: $1"
}

start_shell() {  # [folder]: $work unless given
  t -f /dev/null new-session -d -s "${pane:-e2e}" -x 80 -y 25 -c "${1:-$work}" \
    "env TERM=xterm-256color LANG=C.UTF-8 PS1='READY> ' bash --norc --noprofile"
  t set-option -t "${pane:-e2e}" status off
  t resize-window -t "${pane:-e2e}" -x 80 -y 25 2>/dev/null || true
  wait_for 'READY>'
}

# A first start of DL1ABC from the memory window to the screen of the sent
# number; the keys given move to the logging mode, the keyer port and the
# power chosen (none: the defaults). Practice (CW_PLAY, "Up") is asked no power.
first_setup() {  # [logging mode keys] [port keys] [power keys]
  t send-keys -t "${pane:-e2e}" Space
  wait_for 'CALLSIGN:'
  screen | grep -q 'IS NOT FOUND' && fail "the data is not found"
  t send-keys -t "${pane:-e2e}" 'dl1abc' Enter
  wait_for 'DL1ABC log is not found'
  t send-keys -t "${pane:-e2e}" Enter
  wait_for 'SOAB-RTTY'
  t send-keys -t "${pane:-e2e}" Enter
  wait_for 'NAME:'
  t send-keys -t "${pane:-e2e}" 'Hans Muster' Enter Enter 'Hauptstrasse 1' Enter Enter
  wait_for 'OPERATING'
  t send-keys -t "${pane:-e2e}" ${1:-} Enter
  wait_for 'COM4'
  t send-keys -t "${pane:-e2e}" ${2:-} Enter
  if [ "${1:-}" != Up ]; then
    wait_for 'POWER:'
    t send-keys -t "${pane:-e2e}" ${3:-} Enter
  fi
  wait_for 'SENT NR:'
}

# A first start without a keyer port, past the speed check (answered no),
# to the main screen.
first_setup_without_keyer() {
  first_setup "" End
  t send-keys -t "${pane:-e2e}" Enter
  wait_for 'Do you need checking CW speed?'
  t send-keys -t "${pane:-e2e}" n
}

# Alt+X, confirmed: the program ends with exit code 0.
exit_logger() {
  t send-keys -t "${pane:-e2e}" M-x
  wait_for 'Do you really want to EXIT?'
  t send-keys -t "${pane:-e2e}" Y
  wait_for 'EXIT=0' 60
}
