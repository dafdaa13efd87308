#!/usr/bin/env bash
# Rebuilds data/DXCC.lst and data/OLM.DTA from Debian's hamradio-files
# (cty.dat and MASTER.SCP), installing that package first when it is missing,
# and records how well the list agrees with the country file, and which items
# an earlier line shadows, in data/dxcc-agreement.txt.
#   tools/make-data.sh [BUILD_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
source=/usr/share/hamradio-files
if [ ! -r "$source/cty.dat" ] || [ ! -r "$source/MASTER.SCP" ]; then
  echo "Installing Debian's hamradio-files (cty.dat and MASTER.SCP)" >&2
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq hamradio-files
fi
[ -f "$build/build.ninja" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target make_reference_data
version=$(dpkg-query -W -f='${Version}' hamradio-files 2>/dev/null || echo unknown)
{
  echo "hamradio-files $version ($(grep -m1 'Release' "$source/MASTER.SCP" | sed 's/^# *//'))"
  "$build/make_reference_data" "$source/cty.dat" "$source/MASTER.SCP" data
} | tee data/dxcc-agreement.txt
