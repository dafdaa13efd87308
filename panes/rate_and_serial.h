// The hourly rate and the sent serial number.
#pragma once

#include "base/logger.h"
#include "base/step.h"

namespace olm {

// At the start of a minute: the rate of the ten minutes before it.
void UpdateRate(Logger& lg);
// The rate box with the current hourly rate.
void ShowRate(Logger& lg);
// Moves the sent serial number (not for an Italian station, who sends its
// province) and shows the sent exchange again.
void StepSentNumber(Logger& lg, Step step);

}  // namespace olm
