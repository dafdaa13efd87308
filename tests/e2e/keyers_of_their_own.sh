#!/usr/bin/env bash
# The keyers that time their own Morse, each named in Devices.txt as an
# operator names it: a cwdaemon (the package's daemon, keying nothing), a
# WinKeyer (the stand-in on a pseudo-terminal) and the radio's own keyer
# (rigctld's dummy radio); one that is not installed here is skipped. For
# each: the report names it; a closing key logs its contact at once and its
# message follows; Esc stops the keyer at once; a stop (job control) and a
# termination signal stop it too, the terminal given back.
set -euo pipefail
logger=$(realpath "$1")
double=$(realpath "$5")
source "$(dirname "$0")/tmux_helpers.bash"
# The keyer's program (daemon, stand-in, rigctld) goes with the test, however it ends.
helper=""
trap '[ -z "$helper" ] || kill "$helper" 2>/dev/null; cleanup' EXIT
start_shell

free_port() { python3 -c 'import socket; s=socket.socket(socket.AF_INET, socket.SOCK_DGRAM); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }
logger_pid() { pgrep -n -P "$(t display-message -p -t e2e '#{pane_pid}')"; }

# What each keyer was asked to key, as text without its word gaps, and how
# often it was stopped.
keyed() { keyed_with_gaps | tr -d ' '; }
keyed_with_gaps() {
  case $kind in
    cwdaemon) sed -n 's/.*Morse character "\(.\)" to be queued.*/\1/p' "$dir/daemon.log" | tr -d '\n' ;;
    winkeyer) sed -e 's/\[open\]//g; s/\[close\]//g; s/<[0-9]*>//g; s/[()|]//g' "$dir/transcript" | tr -d '\n' ;;
    rig) grep -a "^rigctl(d): b 'currVFO' ' " "$dir/rigctld.log" | sed "s/^rigctl(d): b 'currVFO' ' \(.*\)' '' ''$/\1/" | tr -d '\n' ;;
  esac
}
stops() {
  case $kind in
    cwdaemon) grep -c 'requested aborting of message' "$dir/daemon.log" || true ;;
    winkeyer) tr -cd '|' <"$dir/transcript" | wc -c ;;
    rig) grep -a -c 'rigctl_stop_morse entered' "$dir/rigctld.log" || true ;;
  esac
}
keyed_has() { keyed | grep -q -- "$1"; }
keyed_count() { keyed | tr -d '\n' | wc -c; }
keyed_more() { [ "$(keyed_count)" -gt "$1" ]; }
stopped_more() { [ "$(stops)" -gt "$1" ]; }

start_keyer() {
  dir="$work/$kind"
  mkdir -p "$dir"
  case $kind in
    cwdaemon)
      port=$(free_port)
      cwdaemon -n -d null -x n -p "$port" -y i -f "$dir/daemon.log" >/dev/null 2>&1 &
      helper=$!
      await 10 "cwdaemon starting" grep -q 'sound system' "$dir/daemon.log"
      printf 'COM1 = cwdaemon 127.0.0.1:%s   # the daemon\r\n' "$port" >"$dir/Devices.txt"
      name="cwdaemon at 127.0.0.1:$port"
      ;;
    winkeyer)
      "$double" "$dir/path" "$dir/transcript" "$dir/paddle" &
      helper=$!
      await 10 "the WinKeyer's pseudo-terminal" test -s "$dir/path"
      printf 'COM1 = winkeyer %s\r\n' "$(cat "$dir/path")" >"$dir/Devices.txt"
      name="WinKeyer 3 v31 on $(cat "$dir/path")"
      ;;
    rig)
      port=$(free_port)
      rigctld -m 1 -T 127.0.0.1 -t "$port" -vvvvv >"$dir/rigctld.log" 2>&1 &
      helper=$!
      await 10 "rigctld listening" python3 -c "import socket; socket.create_connection(('127.0.0.1', $port))" 2>/dev/null
      printf 'COM1 = rig\r\nRIG = rigctld 127.0.0.1:%s\r\n' "$port" >"$dir/Devices.txt"
      name="the radio's keyer (RIG = rigctld 127.0.0.1:$port)"
      ;;
  esac
  printf '%s\r\n' 'F1:  CQ $' 'F2:  5NN #' 'F3:  TU' 'F4:  $' 'F5:  @' 'F6:  CL?' 'F7:  NR?' \
    'F8:  E TEST TEST' 'F9:  TEST $' 'F10: CQ $' ' + : TU @ TEST' ' - : TU 5NN #' ' \ : ?' \
    ' ~ : 5NN #' >"$dir/Texts.lst"
}

start_logger() {
  t send-keys -t e2e "clear; cd $dir; $logger; echo EXIT=\$?" Enter
  wait_for 'kB of free memory'
  first_setup
  t send-keys -t e2e Enter
  wait_for 'checking CW speed'
  # The report names the keyer, left of the about panel; its rows break at blanks.
  screen | sed -n '20,24p' | cut -c4-44 | sed 's/ *$//' | tr '\n' ' ' |
    tr -s ' ' | grep -qF "CW KEYER: COM1 = $name" || fail "the report does not name $name"
  t send-keys -t e2e n
  wait_for 'Alt+H = HELP'
}

# The radio's keyer cannot stop (the dummy radio has no stop): told once.
after_esc() {
  if [ "$kind" = rig ] && [ "${told:-}" != yes ]; then
    wait_for 'cannot be stopped'
    t send-keys -t e2e Space
    told=yes
  fi
}

run_keyer() {
  start_keyer
  start_logger
  log="$dir/DL1ABC.LOG"
  # "+" logs the contact at once; its message follows, and the call typed
  # meanwhile is the next contact's.
  t send-keys -t e2e 'ok1ab 001' F2
  sleep 0.3
  t send-keys -t e2e + 'dl2xyz'
  await 10 "OK1AB logged at the key" grep -aq 'OK1AB  *599 001 ' "$log"
  await 20 "F2 and TU keyed" keyed_has '5NNTT1TUOK1ABTEST$'
  screen | sed -n 21p | grep -q 'DL2XYZ' || fail "the call typed during TU is not in the next entry"
  t send-keys -t e2e C-w

  # Esc: the keyer is stopped at once, well before the message's end.
  local before
  before=$(stops)
  t send-keys -t e2e F8
  await 10 "F8 begun" keyed_has 'ET$'
  t send-keys -t e2e Escape
  await 5 "Esc stopping the $kind" stopped_more "$before"
  after_esc
  keyed_has 'ETESTTEST$' && fail "Esc did not stop F8: $(keyed)"
  # The message ends with the element on the air; a key before that waits
  # for it and is dropped with the rest of what Esc stops.
  sleep 1

  # The paddle's sending shows on the top row.
  if [ "$kind" = winkeyer ]; then
    printf 'QRL' >"$dir/paddle"
    wait_for 'PDL QRL'
  fi

  # A stop of the program in the middle of a message stops the keyer.
  before=$(stops)
  local count
  count=$(keyed_count)
  t send-keys -t e2e F8
  await 10 "F8 begun again" keyed_more "$((count + 1))"
  kill -TSTP "$(logger_pid)"
  # The radio's keyer is reached through the radio's thread, which does not
  # run while the program is stopped: what it holds (a character) goes out,
  # and its stop follows once the program goes on.
  [ "$kind" = rig ] || await 5 "a stop stopping the $kind" stopped_more "$before"
  wait_for 'Stopped'
  [ "$(t display-message -p -t e2e '#{alternate_on}')" = "0" ] || fail "the stop kept the screen"
  t send-keys -t e2e 'fg' Enter
  wait_for 'Alt+H = HELP'
  await 5 "the $kind stopped after the stop" stopped_more "$before"
  after_esc

  # A termination signal in the middle of a message.
  before=$(stops)
  t send-keys -t e2e F8
  sleep 0.4
  kill -TERM "$(logger_pid)"
  await 5 "SIGTERM stopping the $kind" stopped_more "$before"
  # Brought back with fg, it ends as a job: the shell's "EXIT=" came at the stop.
  wait_for 'stopped by signal 15'
  [ "$(t display-message -p -t e2e '#{alternate_on}')" = "0" ] || fail "SIGTERM kept the screen"
  kill "$helper"
  wait "$helper" 2>/dev/null || true
  helper=""
  echo "$kind: keyed $(keyed), stopped $(stops) times"
}

ran=0
if command -v cwdaemon >/dev/null 2>&1; then
  kind=cwdaemon run_keyer && ran=$((ran + 1))
else
  echo "SKIP cwdaemon: not installed"
fi
kind=winkeyer run_keyer && ran=$((ran + 1))
if command -v rigctld >/dev/null 2>&1; then
  kind=rig run_keyer && ran=$((ran + 1))
else
  echo "SKIP the radio's keyer: rigctld is not installed"
fi
echo "PASS ($ran keyers)"
