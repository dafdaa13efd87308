#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the .deb and the shipped data need,
# when any is missing. Uses sudo when not run as root.
set -euo pipefail

# Hamlib (the library, rigctld and rigctl) is for the rig control and its
# tests; the logger loads it at run time and runs without it. lintian checks
# the package. The NATS client library shares the station's log; the server
# is for its tests, python3 plays a relay and a score board in them and the
# fake DX cluster node, openssl makes the certificates of the TLS test, and
# cwdaemon is the keying daemon that the cwdaemon keyer's tests talk to.
packages=(g++ cmake ninja-build make libncurses-dev libgtest-dev libbenchmark-dev tmux dpkg-dev file
  libhamlib-dev libhamlib-utils lintian libnats-dev nats-server python3 openssl cwdaemon)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Node.js and npm bring another program's ADIF reader for the tests.
command -v npm >/dev/null || missing+=(nodejs npm)
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null; then sudo="sudo"; else
    echo "Please install as root: apt-get install ${missing[*]}" >&2
    exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq "${missing[@]}"
