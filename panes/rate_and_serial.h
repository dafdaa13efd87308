// The hourly rate and the sent serial number.
#pragma once

#include "base/logger.h"

namespace olm {

// At the start of a minute: the rate of the ten minutes before it.
void UpdateRate(Logger& lg);
// The rate box with the current hourly rate.
void ShowRate(Logger& lg);
// step: +1, -1 or 0.
void StepSentNumber(Logger& lg, int step);

}  // namespace olm
