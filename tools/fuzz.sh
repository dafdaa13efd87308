#!/usr/bin/env bash
# Builds the Cabrillo reader's fuzz target with clang (libFuzzer, ASan, UBSan)
# and runs it from the seed logs: tools/fuzz.sh [seconds, default 60].
# Findings are written to build-fuzz/ as crash-* files.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DOLM_FUZZERS=ON -DOLM_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz --target cabrillo_fuzz

corpus=build-fuzz/cabrillo-corpus
mkdir -p "$corpus"
cp tests/fuzz/seeds/* "$corpus"/
cd build-fuzz
tests/cabrillo_fuzz -max_total_time="$seconds" -max_len=8192 \
  -dict=../tests/fuzz/cabrillo.dict -print_final_stats=1 cabrillo-corpus
