#!/usr/bin/env bash
# Builds the fuzz targets with clang, coverage, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/, then runs each for a while.
# Findings are written to build-fuzz/ as crash-* files.
#   tools/fuzz.sh [SECONDS_EACH]     (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DOLM_SANITIZE=ON -DOLM_BENCHMARKS=OFF -DOLM_FUZZERS=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" >/dev/null
targets=$(cd fuzz && ls *_fuzz.cpp | sed 's/\.cpp$//')
cmake --build "$build" --target $targets
for t in $targets; do
  corpus="$build/corpus/$t"
  mkdir -p "$corpus"
  options=(-max_total_time="$seconds" -max_len=20000 -print_final_stats=1)
  # Seeds: the shipped files or sample logs the target reads.
  case "$t" in
    dxcc_list_fuzz) cp data/DXCC.lst "$corpus/seed" ;;
    stations_database_fuzz) head -c 4000 data/OLM.DTA >"$corpus/seed" ;;
    cluster_feed_fuzz) cp fuzz/seeds/cluster_feed_fuzz/* "$corpus"/ ;;
    cabrillo_fuzz | log_loader_fuzz)
      cp fuzz/seeds/cabrillo_fuzz/* "$corpus"/
      options+=(-dict=fuzz/cabrillo.dict -max_len=8192)
      ;;
  esac
  echo "== $t for ${seconds}s"
  (cd "$build" && "fuzz/$t" "${options[@]/#-dict=/-dict=../}" "corpus/$t")
done
