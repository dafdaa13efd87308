#!/usr/bin/env bash
# --help and --version answer without a terminal (no screen is set up: nothing
# but their text on standard output, exit 0); an option the logger does not
# take is refused with the usage on standard error and exit 2.
set -euo pipefail
logger=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
mkdir "$work/folder"
run() {  # arguments...: no terminal on any stream, nor a controlling one
  local code=0
  (cd "$work/folder" && setsid "$logger" "$@" </dev/null >"$work/out" 2>"$work/err") || code=$?
  echo "$code"
}

[ "$(run --help)" = 0 ] || fail "--help did not exit 0: $(cat "$work/err")"
head -1 "$work/out" | grep -q '^usage: olm-logger' || fail "--help printed no usage"
[ -s "$work/err" ] && fail "--help wrote to standard error: $(cat "$work/err")"
grep -q $'\e' "$work/out" && fail "--help wrote terminal sequences"

[ "$(run --version)" = 0 ] || fail "--version did not exit 0"
grep -Eq '^olm-logger [0-9]+\.[0-9]+\.[0-9]+$' "$work/out" || fail "--version: $(cat "$work/out")"
[ -s "$work/err" ] && fail "--version wrote to standard error"

for wrong in --bogus contest.log; do
  [ "$(run "$wrong")" = 2 ] || fail "$wrong did not exit 2"
  [ -s "$work/out" ] && fail "$wrong wrote to standard output"
  grep -qF -- "$wrong" "$work/err" || fail "$wrong is not named on standard error"
  grep -q '^usage: olm-logger' "$work/err" || fail "$wrong gave no usage"
done
[ -z "$(ls -A "$work/folder")" ] || fail "files were written: $(ls -A "$work/folder")"
echo PASS
