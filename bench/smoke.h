// The smoke run of the benchmarks inside the tests (OLM_BENCH_SMOKE set):
// every benchmark once and as short as it can be, nothing timed, so that a
// change that breaks a benchmark fails a test rather than the next measurement.
#pragma once

#include <cstdlib>

namespace olm {

inline bool SmokeRun() {
  return std::getenv("OLM_BENCH_SMOKE") != nullptr;
}

}  // namespace olm
