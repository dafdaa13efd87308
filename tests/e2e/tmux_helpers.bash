# Sourced by the end-to-end tests: a private tmux server with one 80x25 pane
# "e2e" running a plain shell in a fresh folder ($work), and the helpers to
# read its screen. Everything is removed on exit.
work=$(mktemp -d)
socket="olm-e2e-$$"
t() { tmux -L "$socket" "$@"; }
cleanup() { t kill-server 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "--- screen ---" >&2
  t capture-pane -p -t e2e >&2 || true
  exit 1
}

screen() { t capture-pane -p -t e2e; }

wait_for() {  # pattern [seconds]
  local deadline=$((SECONDS + ${2:-10}))
  while [ $SECONDS -lt $deadline ]; do
    screen | grep -q -- "$1" && return 0
    sleep 0.2
  done
  fail "never saw: $1"
}

start_shell() {
  t -f /dev/null new-session -d -s e2e -x 80 -y 25 -c "$work" \
    "env TERM=xterm-256color LANG=C.UTF-8 PS1='READY> ' bash --norc --noprofile"
  t set-option -t e2e status off
  t resize-window -t e2e -x 80 -y 25 2>/dev/null || true
  wait_for 'READY>'
}
