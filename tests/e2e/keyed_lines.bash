# Sourced by the keyer's end-to-end tests, after tmux_helpers.bash: a
# pseudo-terminal for COM1 behind the modem shim, and the shim's log of DTR
# (key) and RTS (PTT) changes read back into text.

# The pseudo-terminal, held open by a second window of the tmux server: sets
# $tty, and $lines, the log the shim writes.
open_keyer_pty() {
  t new-window -d -t e2e -n line 'sleep 3600'
  tty=$(t display-message -p -t e2e:line '#{pane_tty}')
  [ -c "$tty" ] || fail "no pseudo-terminal for the keyer ($tty)"
  lines="$work/lines.log"
}

# The shell command that starts the logger with the shim on $tty; further
# words go before the logger (more of the shim's variables).
shimmed_logger() {  # logger shim [NAME=value ...]
  local logger=$1 shim=$2
  shift 2
  # A logger built with AddressSanitizer needs its runtime loaded first.
  local asan
  asan=$(ldd "$logger" | awk '/libasan/ { print $3 }')
  echo "ulimit -c 0; LD_PRELOAD=${asan:+$asan:}$shim OLM_MODEM_DEVICE=$tty OLM_MODEM_LOG=$lines $* $logger"
}

# decode_keying LOG FROM_LINE UNIT_US: the DTR edges from a line of the log on,
# as "text|worst|mean unit|problem|last word's unit": the text keyed, the
# worst error of a mark or gap against its units, the mean unit, a problem
# seen (a key-down without PTT), and the mean unit of the last word's marks.
decode_keying() {
  tail -n +"$2" "$1" | awk -v u="$3" '
  BEGIN {
    split("A .- B -... C -.-. D -.. E . F ..-. G --. H .... I .. J .--- K -.- L .-.. " \
          "M -- N -. O --- P .--. Q --.- R .-. S ... T - U ..- V ...- W .-- X -..- " \
          "Y -.-- Z --.. 0 ----- 1 .---- 2 ..--- 3 ...-- 4 ....- 5 ..... 6 -.... " \
          "7 --... 8 ---.. 9 ----. / -..-. ? ..--..", m, " ")
    for (i = 1; i in m; i += 2) code[m[i + 1]] = m[i]
  }
  function check(actual, units) {
    err = actual - units * u; if (err < 0) err = -err
    if (err > worst) worst = err
    total += actual; nominal += units
  }
  function flush() { text = text (symbol in code ? code[symbol] : "#"); symbol = "" }
  {
    t = $1; dtr = $2; rts = $3
    if (rts == 1 && pttOn == "") pttOn = t
    if (dtr == 1 && rts != 1) bad = "key down without PTT"
    if (dtr == 1 && !down) {
      if (firstDown == "") { firstDown = t; check(t - pttOn, 40000 / u) }
      else {
        gap = t - up
        if (gap < 2 * u) check(gap, 1)
        else if (gap < 4 * u) { check(gap, 3); flush() }
        else { check(gap, 5); flush(); text = text " "; wordTime = 0; wordUnits = 0 }
      }
      down = 1; start = t
    } else if (dtr == 0 && down) {
      mark = t - start
      if (mark < 2 * u) { symbol = symbol "."; check(mark, 1); wordTime += mark; wordUnits += 1 }
      else { symbol = symbol "-"; check(mark, 3); wordTime += mark; wordUnits += 3 }
      down = 0; up = t
    }
    if (rts == 0 && pttOn != "" && pttOff == "") { pttOff = t; check(t - up, 3) }
  }
  END {
    if (symbol != "") flush()
    printf "%s|%d|%.1f|%s|%.1f\n", text, worst, nominal ? total / nominal : 0, bad,
           wordUnits ? wordTime / wordUnits : 0
  }'
}

# The lines' state after the last change: "DTR RTS".
lines_state() {  # LOG
  tail -n 1 "$1" | cut -d' ' -f2,3
}

# Waits until the lines have moved past a line of the log and are idle again.
wait_idle_after() {  # LOG FROM_LINE [tenths of a second]
  for _ in $(seq "${3:-200}"); do
    [ "$(wc -l <"$1")" -gt "$2" ] && [ "$(lines_state "$1")" = "0 0" ] && return 0
    sleep 0.1
  done
  return 1
}
