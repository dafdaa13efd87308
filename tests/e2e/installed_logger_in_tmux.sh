#!/usr/bin/env bash
# Installs the build into a DESTDIR as make install does, then runs the
# installed olm-logger in tmux from an empty folder: it must read its data
# from the installed share/olm-logger and reach the main screen. Nothing
# named logger may land in a bin folder, where it would shadow util-linux's.
set -euo pipefail
build=$(dirname "$(realpath "$1")")
source "$(dirname "$0")/tmux_helpers.bash"
dest=$(mktemp -d)
trap 'cleanup; rm -rf "$dest"' EXIT

DESTDIR="$dest" cmake --install "$build" --prefix /usr >/dev/null
installed="$dest/usr/bin/olm-logger"
[ -x "$installed" ] || fail "no olm-logger installed"
[ -x "$dest/usr/bin/olm-adifconv" ] || fail "no olm-adifconv installed"
[ -z "$(find "$dest" -path '*/bin/*' -name logger)" ] || fail "a file named logger in a bin folder"
for f in DXCC.lst OLM.DTA Texts.lst; do
  [ -f "$dest/usr/share/olm-logger/$f" ] || fail "no $f in share/olm-logger"
done
for page in olm-logger olm-adifconv; do
  [ -f "$dest/usr/share/man/man1/$page.1.gz" ] || fail "no man page $page.1.gz"
done

start_shell
# Without the installed prefix list the logger says so: it reads the
# installed folder, not the source tree it was built from.
mv "$dest/usr/share/olm-logger/DXCC.lst" "$dest/DXCC.lst.away"
t send-keys -t e2e "$installed; echo EXIT=\$?" Enter
wait_for 'kB of free memory'
t send-keys -t e2e Space
wait_for 'IS NOT FOUND'
t send-keys -t e2e M-x
wait_for 'EXIT=0' 15
mv "$dest/DXCC.lst.away" "$dest/usr/share/olm-logger/DXCC.lst"

# With it, a first start goes through the set-up to the main screen.
t send-keys -t e2e "clear; $installed; echo EXIT=\$?" Enter
wait_for 'kB of free memory'
first_setup_without_keyer
wait_for 'Alt+H = HELP'
# A contact resolves through the installed list: KH9AE is a new multiplier
# of Wake Island (KH9), not of the United States.
t send-keys -t e2e 'KH9AE' Tab '015' '+'
log_line() { find "$work" -maxdepth 1 -iname 'DL1ABC.log' -exec grep -h 'QSO:.*KH9AE' {} + 2>/dev/null; }
# "+" logs at once; its TU (some 5 s at 22 WPM) follows, and Esc stops it.
logged() { [ -n "$(log_line)" ]; }
await 20 "KH9AE in the log" logged
log_line | grep -q ' KH9 ' || fail "KH9AE is not logged as Wake Island: $(log_line)"
t send-keys -t e2e Escape
exit_logger
[ -z "$(find "$work" -maxdepth 1 -iname 'DXCC.lst')" ] || fail "the data was copied into the folder"
echo PASS
