#!/usr/bin/env bash
# A station of three computers on one machine: real nats-server processes
# with JetStream, started from the README's own configuration, and three
# loggers in tmux, each a position with its own folder. Contacts, edits and
# deletes on all three at once; the server killed (-9) in the middle of a
# burst and started again; a logger killed (-9) and started again; a position
# cut off for 100 contacts, then back; a cluster of three servers with one
# killed. After each, every position holds the same contacts, none lost and
# none doubled, every serial number sent once; at the end every position's
# .cbr is the same file. A UDP listener checks the N1MM-style packets against
# the contacts, and a fourth logger with a wrong token is told so and logs
# alone. Skipped (exit 77) where nats-server or python3 is not installed.
set -euo pipefail
logger=$(realpath "$1")
source_dir=$(realpath "$2")
here=$(dirname "$0")
command -v nats-server >/dev/null || {
  echo "SKIP: nats-server is not installed"
  exit 77
}
command -v python3 >/dev/null || {
  echo "SKIP: python3 is not installed"
  exit 77
}
source "$here/tmux_helpers.bash"

pids=()
stop_all() {
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; done
  cleanup
}
trap stop_all EXIT

free_port() {
  python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'
}

# The README's configuration of one server, on this machine's ports and folders.
readme_config() {  # name of the block ("station.conf", "cluster-a.conf")
  sed -n "/^# $1/,/^\`\`\`/p" "$source_dir/README.md" | sed '$d'
}
token=$(readme_config station.conf | sed -n 's/.*token: "\(.*\)".*/\1/p')
[ -n "$token" ] || fail "the README shows no token"

declare -A server_pid
start_server() {  # name config-file port
  nats-server -c "$2" >"$work/$1.out" 2>&1 &
  server_pid[$1]=$!
  pids+=("${server_pid[$1]}")
  for _ in $(seq 100); do
    (exec 3<>"/dev/tcp/127.0.0.1/$3") 2>/dev/null && return 0
    sleep 0.1
  done
  cat "$work/$1.out" >&2
  fail "nats-server $1 does not listen on $3"
}
kill_server() { kill -9 "${server_pid[$1]}" 2>/dev/null || true; wait "${server_pid[$1]}" 2>/dev/null || true; }

port=$(free_port)
readme_config station.conf |
  sed "s|0.0.0.0:4222|127.0.0.1:$port|; s|/var/lib/olm-station|$work/js|" >"$work/lan.conf"
grep -q jetstream "$work/lan.conf" || fail "the README's configuration has no JetStream"
start_server lan "$work/lan.conf" "$port"

# The UDP listener every position broadcasts to.
udp=$(free_port)
python3 "$here/udp_listener.py" "$udp" "$work/packets.txt" &
pids+=($!)

# The third position reaches the server through a relay, to be cut off.
relay_port=$(free_port)
relay_pid=""
start_relay() {
  python3 "$here/tcp_relay.py" "$relay_port" "$port" &
  relay_pid=$!
  pids+=("$relay_pid")
  await 10 "the relay listens" bash -c "exec 3<>/dev/tcp/127.0.0.1/$relay_port" 2>/dev/null
}
start_relay

positions=(RUN MULT TWO)
declare -A letter=([RUN]=R [MULT]=M [TWO]=T)
for pos in "${positions[@]}"; do
  mkdir -p "$work/$pos"
  server="nats://127.0.0.1:$port"
  [ "$pos" = TWO ] && server="nats://127.0.0.1:$relay_port"
  printf 'SERVER = %s\r\nPOSITION = %s\r\nOPERATOR = DL%sOP\r\nTOKEN = %s\r\nBROADCAST = 127.0.0.1:%s\r\n' \
    "$server" "$pos" "${letter[$pos]}" "$token" "$udp" >"$work/$pos/Network.txt"
done

on() { pane=$1; }  # the position the helpers speak to
keys() { t send-keys -t "$pane" "$@"; }

# A first start: the set-up of one station, alike on every position, in SSB,
# where the message keys send nothing and a contact is logged at its key.
start_position() {  # position
  on "$1"
  start_shell "$work/$1"
  first_start "$1"
}
first_start() {  # position, its shell ready
  on "$1"
  keys "$logger; echo EXIT=\$?" Enter
  wait_for 'kB of free memory'
  first_setup "" End
  keys Enter
  wait_for 'Do you need checking CW speed?'
  keys n
  wait_for 'Alt+H = HELP'
  keys M-m
  await 10 "$1 in SSB" bash -c "tmux -L $socket capture-pane -p -t $1 | sed -n 21p | grep -q ' SB '"
}
# A start again on the same folder: with the set-up it kept at its exit, or,
# after a kill, with the one its log's header holds.
restart_position() {
  on "$1"
  keys "$logger; echo EXIT=\$?" Enter
  wait_for 'kB of free memory'
  keys Space
  wait_for 'CALLSIGN:'
  if screen | grep -q 'Ctrl+ENTER for previous setup'; then
    keys C-j
  else
    keys 'dl1abc' Enter
  fi
  # Past what the screens ask ("log is not found", the set-up's lines).
  for _ in $(seq 40); do
    screen | grep -q 'SENT NR:' && break
    keys Enter
    sleep 0.3
  done
  wait_for 'SENT NR:'
  keys Enter
  wait_for 'Do you need checking CW speed?'
  keys n
  wait_for 'Alt+H = HELP'
}
for pos in "${positions[@]}"; do start_position "$pos"; done
# As an operator would: each position has heard the others and holds a
# number of the station (no OWN# on its top row) before its first contact.
has_station_number() { ! screen | head -1 | grep -q 'OWN#'; }
for pos in "${positions[@]}"; do
  on "$pos"
  wait_for 'NET 3 POS'
  await 30 "$pos holds a number of the station" has_station_number
done

log_of() { find "$work/$1" -maxdepth 1 -iname 'DL1ABC.log' | head -1; }
# A position's contacts as the station knows them: the QSO lines up to the
# received exchange, sorted (each computer scores them in its own order).
contacts() { grep '^QSO:' "$(log_of "$1")" | cut -c1-78 | sort; }
count() { grep -c '^QSO:' "$(log_of "$1")" || true; }
same_everywhere() {  # contacts expected, or "any"
  if [ "$1" != any ]; then
    for pos in "${positions[@]}"; do [ "$(count "$pos")" = "$1" ] || return 1; done
  fi
  [ "$(contacts RUN)" = "$(contacts MULT)" ] && [ "$(contacts RUN)" = "$(contacts TWO)" ]
}
expect_station() {  # contacts expected, what happened
  await 60 "every position holds the same $1 contacts ($2)" same_everywhere "$1"
  local calls serials
  calls=$(contacts RUN | cut -c56-67 | sort | uniq -d)
  [ -z "$calls" ] || fail "a contact is doubled after $2: $calls"
  serials=$(contacts RUN | cut -c49-52 | sort | uniq -d)
  [ -z "$serials" ] || fail "a serial number went out twice after $2: $serials
$(contacts RUN | cut -c49-67 | grep -F -e "$(echo "$serials" | head -1)")"
}

# Calls of the n-th contact of a position: K1 and two letters and the position's.
call_of() {  # position n
  local a b
  a=$(printf "\\$(printf '%03o' $((65 + $2 / 26 % 26)))")
  b=$(printf "\\$(printf '%03o' $((65 + $2 % 26)))")
  echo "K$(($2 % 10))$a$b${letter[$1]}"
}
log_contact() {  # position n
  on "$1"
  keys "$(call_of "$1" "$2")" Tab "$(printf '%03d' $(($2 % 999 + 1)))" +
}
burst() {  # first last positions...
  local first=$1 last=$2
  shift 2
  for n in $(seq "$first" "$last"); do
    for pos in "$@"; do log_contact "$pos" "$n"; done
  done
}

# 1. Contacts, an edit and a delete on all three at once.
burst 1 10 RUN MULT TWO
expect_station 30 "a burst on all three"
# An edit on TWO of the log's last row (whoever logged it): its K0 becomes F6
# on every position. Then deletes on two positions at once.
last=$(grep '^QSO:' "$(log_of TWO)" | tail -1 | cut -c56-67 | tr -d ' ')
edited="F6${last#K0}"
on TWO
keys M-e DC DC
keys -l F6
keys Escape
await 30 "TWO's edit of $last in every log" bash -c "grep -q $edited '$(log_of RUN)' &&
  grep -q $edited '$(log_of MULT)' && grep -q $edited '$(log_of TWO)'"
on MULT
keys M-y  # its last contact, K0AKM
on RUN
keys M-y M-u  # its last, deleted and brought back
expect_station 29 "an edit and deletes"
total=29
gone=K0AKM
[ "$last" = K0AKM ] && gone=F6AKM  # MULT's last, as TWO left it
for pos in "${positions[@]}"; do
  [ "$gone" = "$edited" ] || grep -q "$edited" "$(log_of "$pos")" || fail "$pos has not the edit $edited"
  grep -q "$gone" "$(log_of "$pos")" && fail "$pos still has the deleted contact $gone"
  grep -q K0AKR "$(log_of "$pos")" || [ "$edited" = F6AKR ] || fail "$pos lost the contact brought back"
done

# 2. The server killed in the middle of a burst, and started again.
burst 11 15 RUN MULT TWO
kill_server lan
on RUN
wait_for 'NET LOST' 10
burst 16 20 RUN MULT TWO
start_server lan "$work/lan.conf" "$port"
expect_station $((total + 30)) "the server killed and started again"

# 3. A logger killed and started again: it takes what it missed meanwhile.
on MULT
kill -9 "$(pgrep -f "^$logger" | while read -r p; do
  [ "$(readlink "/proc/$p/cwd")" = "$work/MULT" ] && echo "$p"
done)"
wait_for 'EXIT='
t send-keys -t MULT 'reset; clear' Enter
burst 21 25 RUN TWO
restart_position MULT
expect_station $((total + 40)) "a logger killed and started again"

# 4. A position cut off for 100 contacts, then back.
kill -9 "$relay_pid"
on TWO
wait_for 'NET LOST' 10
burst 100 199 TWO
burst 26 30 RUN MULT
on TWO
wait_for ' B9[0-9][0-9][0-9]' 5  # its numbers from the block it reserved
start_relay
expect_station $((total + 150)) "a position cut off for 100 contacts"
on TWO
wait_for 'NET 3 POS'

# The N1MM-style packets: every contact of the station, logged where it says.
for pos in "${positions[@]}"; do
  for call in $(contacts "$pos" | cut -c56-67); do
    grep -q "<call>$call</call>" "$work/packets.txt" || fail "no contactinfo for $call"
  done
done
grep -q '<contactdelete>' "$work/packets.txt" || fail "no contactdelete for the deletes"
grep -q '<contactreplace>' "$work/packets.txt" || fail "no contactreplace for the edit"

# 5. A wrong token: told so, and the logger goes on alone.
mkdir -p "$work/BAD"
printf 'SERVER = nats://127.0.0.1:%s\r\nPOSITION = BAD\r\nTOKEN = not-the-token\r\n' "$port" \
  >"$work/BAD/Network.txt"
on BAD
start_shell "$work/BAD"
keys "$logger; echo EXIT=\$?" Enter
wait_for 'kB of free memory'
first_setup "" End
keys Enter
wait_for 'Do you need checking CW speed?'
keys n
wait_for 'refuses the login' 20
keys Enter
keys M-m 'G4BAD' Tab '001' +
await 10 "the refused position logs alone" grep -q 'G4BAD' "$(log_of BAD)"
wait_for 'NET LOGIN REFUSED'
exit_logger

# 6. Three servers, the README's cluster configuration; one killed.
for pos in "${positions[@]}"; do
  on "$pos"
  exit_logger
done
kill_server lan
declare -A client_port cluster_port
for name in a b c; do
  client_port[$name]=$(free_port)
  cluster_port[$name]=$(free_port)
done
routes=""
for name in a b c; do routes+="    nats://127.0.0.1:${cluster_port[$name]}\n"; done
for name in a b c; do
  readme_config cluster-a.conf | sed "s|server_name: a|server_name: $name|;
      s|0.0.0.0:4222|127.0.0.1:${client_port[$name]}|;
      s|0.0.0.0:6222|127.0.0.1:${cluster_port[$name]}|;
      s|/var/lib/olm-station|$work/cluster-$name|;
      /nats:\/\/.*:6222/d; s|routes: \[|routes: [\n$routes|" >"$work/cluster-$name.conf"
  start_server "$name" "$work/cluster-$name.conf" "${client_port[$name]}"
done
servers=""
for name in a b c; do servers+="SERVER = nats://127.0.0.1:${client_port[$name]}\r\n"; done
for pos in "${positions[@]}"; do
  # A new contest on the cluster, in folders as new.
  find "$work/$pos" -mindepth 1 -delete
  printf "${servers}POSITION = %s\r\nOPERATOR = DL%sOP\r\nTOKEN = %s\r\n" "$pos" "${letter[$pos]}" \
    "$token" >"$work/$pos/Network.txt"
  first_start "$pos"
done
all_joined() {
  for pos in "${positions[@]}"; do
    t capture-pane -p -t "$pos" | head -1 | grep -q 'NET 3 POS' || return 1
  done
}
for _ in $(seq 600); do
  all_joined && break
  sleep 0.1
done
all_joined || {
  for pos in "${positions[@]}"; do echo "$pos: $(t capture-pane -p -t "$pos" | head -1)" >&2; done
  tail -5 "$work"/[abc].out >&2
  fail "the positions do not all see one another on the cluster"
}
for pos in "${positions[@]}"; do
  on "$pos"
  screen | sed -n 21p | grep -q ' SB ' || fail "$pos is not in SSB on the cluster"
  await 30 "$pos holds a number of the station" has_station_number
done
burst 1 5 RUN MULT TWO
expect_station 15 "a burst on the cluster"
kill_server b
burst 6 10 RUN MULT TWO
expect_station 30 "one server of three killed"

# The exit's .cbr: the same file on every position.
for pos in "${positions[@]}"; do
  on "$pos"
  exit_logger
done
cbr() { find "$work/$1" -maxdepth 1 -iname 'DL1ABC.cbr' | head -1; }
cmp "$(cbr RUN)" "$(cbr MULT)" || fail "RUN's and MULT's submissions differ"
cmp "$(cbr RUN)" "$(cbr TWO)" || fail "RUN's and TWO's submissions differ"
grep -q '^OPERATORS: DLMOP DLROP DLTOP' "$(cbr RUN)" || fail "the submission does not name every operator"
[ "$(grep -c '^QSO:' "$(cbr RUN)")" = 30 ] || fail "the submission does not hold the 30 contacts"
echo "PASS"
