// The practice run's score in a window (Alt+Z in CW_PLAY, and at the exit):
// the contacts logged, those copied right, the mistakes by kind, the rate per
// hour and the callers who went away unworked.
#pragma once

#include <cstdint>

#include "console/crt.h"
#include "simulator/practice_score.h"

namespace olm {

// Draws the window over the screen; the caller restores what was behind.
// The rate is taken at nowMs on the monotonic clock; the seed is the run's.
void ShowPracticeScore(Crt& crt, const PracticeScore& score, std::uint32_t seed,
                       std::int64_t nowMs);

}  // namespace olm
